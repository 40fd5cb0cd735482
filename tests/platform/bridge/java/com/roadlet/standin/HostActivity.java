package com.roadlet.standin;

import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** The host activity: its UI thread is one executor thread named "host-ui". */
public final class HostActivity {
    private final HostContext context = new HostContext();
    private final ExecutorService ui = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "host-ui");
        t.setDaemon(true);
        return t;
    });

    public void runOnUiThread(Runnable action) {
        ui.execute(action);
    }

    public HostContext getApplicationContext() {
        HostLog.record("HostActivity.getApplicationContext");
        return context;
    }

    /** Waits until everything posted to the UI thread so far has run. */
    public void flush() throws Exception {
        ui.submit(() -> {}).get(10, TimeUnit.SECONDS);
    }

    /** A fresh activity as the player's current one. */
    public static HostActivity install() {
        HostActivity a = new HostActivity();
        RoadletPlayer.currentActivity = a;
        return a;
    }

    public static void flushCurrent() throws Exception {
        if (RoadletPlayer.currentActivity != null) {
            RoadletPlayer.currentActivity.flush();
        }
    }
}
