package com.roadlet.standin;

/** The ad service's audience class: the placement being shown. */
public final class AdAudience {
    public static int mCurShowSid;

    private AdAudience() {}
}
