package com.roadlet.standin;

/** One rewarded video placement. */
public final class VideoObject {
    public static volatile VideoObject last;
    public volatile VideoListener listener;

    public void setListener(VideoListener l) {
        HostLog.record("VideoObject.setListener", l);
        listener = l;
    }

    public void load() {
        HostLog.record("VideoObject.load");
    }

    public void play(HostContext context) {
        HostLog.record("VideoObject.play", context);
    }

    public void destroy() {
        HostLog.record("VideoObject.destroy");
    }
}
