package com.roadlet.standin;

/** The video SDK's entry point. */
public final class VideoManager {
    private VideoManager() {}

    public static VideoObject getVideo(HostContext context, int pid) {
        HostLog.record("VideoManager.getVideo", context, pid);
        VideoObject v = new VideoObject();
        VideoObject.last = v;
        return v;
    }
}
