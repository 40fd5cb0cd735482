package com.roadlet.standin;

public final class Interstitial {
    public static volatile Interstitial last;
    public volatile InterstitialListener listener;

    public Interstitial(HostContext context, int pid) {
        HostLog.record("Interstitial.<init>", context, pid);
        last = this;
    }

    public void setInterstitialListener(InterstitialListener l) {
        HostLog.record("Interstitial.setInterstitialListener", l);
        listener = l;
    }

    public void fill() {
        HostLog.record("Interstitial.fill");
    }

    public void show() {
        HostLog.record("Interstitial.show");
    }

    public void destroy() {
        HostLog.record("Interstitial.destroy");
    }
}
