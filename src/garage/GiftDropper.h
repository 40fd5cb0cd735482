#pragma once
// The gifts the board hands out by itself while it is enabled: every 20 s a gift box falls onto the
// first free cell (once the guide is done), and every 60 s the floating gift sets off across the
// top of the screen. Each first one comes a full interval after the board is enabled. The timers
// are the board's own, so they stop with its other timers when it is disabled.

namespace roadlet {

class ComposeHandleLayer;

class GiftDropper {
public:
    explicit GiftDropper(ComposeHandleLayer& board) : m_Board(board) {}

    // Arms each of the two timers that is not running yet.
    void start();
    // A gift box onto the first free cell; nothing while the guide runs or on a full board.
    void dropGiftBox();
    // The floating gift, from the right edge near the top.
    void launchRandomGift();

    // Seconds until the next gift box and the next floating gift; -1 while their timer is stopped.
    double nextGiftBoxIn() const;
    double nextRandomGiftIn() const;

private:
    // Runs `hand` every `interval` seconds on the board's timer of that name, unless it runs already.
    void arm(const char* timer, float interval, double& nextAt, void (GiftDropper::*hand)());

    ComposeHandleLayer& m_Board;
    double m_NextGiftBoxAt = 0.0;
    double m_NextRandomGiftAt = 0.0;
};

} // namespace roadlet
