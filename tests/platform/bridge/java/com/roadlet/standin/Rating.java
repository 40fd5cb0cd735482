package com.roadlet.standin;

public final class Rating {
    private Rating() {}

    public static void showRatingDialogUntilPermit(HostActivity activity) {
        HostLog.record("Rating.showRatingDialogUntilPermit", activity);
    }

    public static void setFirstShowTime(int hours) {
        HostLog.record("Rating.setFirstShowTime", hours);
    }
}
