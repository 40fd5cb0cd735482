package com.roadlet.standin;

/** The engine's host player class: it knows the running activity. */
public final class RoadletPlayer {
    public static HostActivity currentActivity;

    private RoadletPlayer() {}
}
