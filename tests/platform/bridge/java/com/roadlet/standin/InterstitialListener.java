package com.roadlet.standin;

public interface InterstitialListener {
    void onDismissed();

    void onPresent();

    void onClicked();

    void onShowFail(int errorCode);
}
