package com.roadlet.standin;

public interface VideoListener {
    void onStart();

    void onPlayable();

    void onClick();

    void onClose();

    void onVideoCompleted();

    void onEnd(AdResult adResult);

    void onError(AdError error);
}
