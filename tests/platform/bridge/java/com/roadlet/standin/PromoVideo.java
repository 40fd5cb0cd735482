package com.roadlet.standin;

/** The promotional video window. */
public final class PromoVideo {
    public static volatile PromoVideo last;
    public volatile PromoVideoListener listener;

    public PromoVideo(HostActivity activity, int x, int y) {
        HostLog.record("PromoVideo.<init>", activity, x, y);
        last = this;
    }

    public void setListener(PromoVideoListener l) {
        HostLog.record("PromoVideo.setListener", l);
        listener = l;
    }

    public void load() {
        HostLog.record("PromoVideo.load");
    }

    public boolean isReadyToShow() {
        HostLog.record("PromoVideo.isReadyToShow");
        return true;
    }

    public void show() {
        HostLog.record("PromoVideo.show");
    }

    public void setPosition(int x, int y) {
        HostLog.record("PromoVideo.setPosition", x, y);
    }

    public void hide() {
        HostLog.record("PromoVideo.hide");
    }

    public void destroy() {
        HostLog.record("PromoVideo.destroy");
    }

    @Override
    public String toString() {
        return "promo";
    }
}
