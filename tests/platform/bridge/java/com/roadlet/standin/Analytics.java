package com.roadlet.standin;

public final class Analytics {
    private Analytics() {}

    public static void init(HostActivity activity) {
        HostLog.record("Analytics.init", activity);
    }

    public static void highestLevel(int level) {
        HostLog.record("Analytics.highestLevel", level);
    }

    public static void highestScore(float score) {
        HostLog.record("Analytics.highestScore", score);
    }

    public static void levelStart(int level) {
        HostLog.record("Analytics.levelStart", level);
    }

    public static void levelFail(int level, float score) {
        HostLog.record("Analytics.levelFail", level, score);
    }

    public static void levelComplete(int level, float score) {
        HostLog.record("Analytics.levelComplete", level, score);
    }
}
