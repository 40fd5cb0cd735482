/*
 * Filters the host's answers through two rounds, load and show, before a subclass's deliver sees
 * them. open resets a round; hear picks the round an answer belongs to, checks the round's flags
 * and its set of answers already taken, records the answer and delivers it.
 */
#include "bridge/desktop/DesktopListener.h"

#include "engine/Log.h"

namespace roadlet {

const char* desktopAnswerName(DesktopAnswer::Event event) {
    using E = DesktopAnswer::Event;
    switch (event) {
    case E::Playable:
        return "playable";
    case E::Loaded:
        return "loaded";
    case E::Error:
        return "error";
    case E::Start:
        return "start";
    case E::Present:
        return "present";
    case E::Click:
        return "click";
    case E::Completed:
        return "completed";
    case E::Close:
        return "close";
    case E::End:
        return "end";
    case E::Dismissed:
        return "dismissed";
    case E::Exit:
        return "exit";
    case E::Cancel:
        return "cancel";
    }
    return "?";
}

void DesktopListener::open(Round round) {
    (round == Round::Load ? m_Load : m_Show) = State{true, false, 0};
}

bool DesktopListener::hear(const DesktopAnswer& answer) {
    using E = DesktopAnswer::Event;
    const E e = answer.event;
    // An error can belong to either round. An open showing claims it first, so it counts as a load
    // answer only while m_Show is not open.
    const bool loadAnswer = e == E::Playable || e == E::Loaded || (e == E::Error && !m_Show.open);
    State& round = loadAnswer ? m_Load : m_Show;
    const std::uint32_t bit = 1u << static_cast<unsigned>(e);
    const bool trailer = e == E::End || e == E::Dismissed;
    // After a close, ended is set but the round stays open, so one End still passes; that End
    // clears open, and a Dismissed after it is dropped.
    bool pass = round.open && (round.fired & bit) == 0 && (!round.ended || trailer);
    if (e == E::Completed && (round.fired & (1u << static_cast<unsigned>(E::Close))) != 0) {
        pass = false; // completed after the close: the showing is over
    }
    if (!pass) {
        engine::logDebug(std::string("desktop ads: dropped a late or repeated ") + desktopAnswerName(e) +
                         " answer");
        return false;
    }
    round.fired |= bit;
    if (loadAnswer || trailer) {
        round.open = false; // nothing after a load's answer, the end report or the dismissal
    } else if (e == E::Close || e == E::Error || e == E::Exit || e == E::Cancel) {
        round.ended = true;
    }
    deliver(answer);
    return true;
}

} // namespace roadlet
