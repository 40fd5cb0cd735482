package com.roadlet.standin;

/** An SDK's error report. */
public final class AdError {
    private final int code;
    private final String message;

    public AdError(int code, String message) {
        this.code = code;
        this.message = message;
    }

    public int getErrorCode() {
        HostLog.record("AdError.getErrorCode");
        return code;
    }

    public String getErrorMessage() {
        HostLog.record("AdError.getErrorMessage");
        return message;
    }
}
