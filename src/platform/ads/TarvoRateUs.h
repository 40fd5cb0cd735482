#pragma once
// The host's rating dialog, as the advertising root owns it.

namespace roadlet {

class TarvoRateUs {
public:
    // Tells the host after how many hours the dialog may first appear.
    explicit TarvoRateUs(int firstShowHours);
    void Show();
};

} // namespace roadlet
