package com.roadlet.standin;

/** What the video SDK reports at the end of a showing. */
public final class AdResult {
    private final boolean successfulView;
    private final boolean callToActionClicked;

    public AdResult(boolean successfulView, boolean callToActionClicked) {
        this.successfulView = successfulView;
        this.callToActionClicked = callToActionClicked;
    }

    public boolean isSuccessfulView() {
        HostLog.record("AdResult.isSuccessfulView");
        return successfulView;
    }

    public boolean isCallToActionClicked() {
        HostLog.record("AdResult.isCallToActionClicked");
        return callToActionClicked;
    }
}
