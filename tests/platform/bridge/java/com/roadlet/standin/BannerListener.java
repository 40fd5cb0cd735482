package com.roadlet.standin;

public interface BannerListener {
    void onLoaded();

    void onClick();

    void onError(String errorMessage);
}
