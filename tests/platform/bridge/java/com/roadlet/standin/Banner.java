package com.roadlet.standin;

public final class Banner {
    public static volatile Banner last;
    public volatile BannerListener listener;

    public Banner(HostActivity activity, int pid, int position) {
        HostLog.record("Banner.<init>", activity, pid, position);
        last = this;
    }

    public Banner(HostActivity activity, int pid, int x, int y) {
        HostLog.record("Banner.<init>", activity, pid, x, y);
        last = this;
    }

    public void setBannerListener(BannerListener l) {
        HostLog.record("Banner.setBannerListener", l);
        listener = l;
    }

    /** Makes the next load throw, as a broken SDK would. */
    public static volatile String failNext;

    public void load() {
        String failure = failNext;
        failNext = null;
        if (failure != null) {
            throw new IllegalStateException(failure);
        }
        HostLog.record("Banner.load");
    }

    public void show() {
        HostLog.record("Banner.show");
    }

    public void hide() {
        HostLog.record("Banner.hide");
    }

    public void setPosition(int x, int y) {
        HostLog.record("Banner.setPosition", x, y);
    }

    public int getBannerWidth() {
        HostLog.record("Banner.getBannerWidth");
        return 640;
    }

    public int getBannerHeight() {
        HostLog.record("Banner.getBannerHeight");
        return 100;
    }

    public void destroy() {
        HostLog.record("Banner.destroy");
    }
}
