package com.roadlet.standin;

public interface PromoVideoListener {
    void onLoaded(PromoVideo ad);

    void onClicked(PromoVideo ad);

    void onError(PromoVideo ad, AdError adError);
}
