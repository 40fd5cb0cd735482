package com.roadlet.standin;

/** The exit dialog; its listener interface is nested, as the SDK has it. */
public final class ExitDialog {
    public interface ExitListener {
        void onExit();

        void onLoaded();

        void onClicked();

        void onDismissed();

        void onPresent();

        void onCancel();

        void onFail(int errorCode);
    }

    public static volatile ExitDialog last;
    public volatile ExitListener listener;

    public ExitDialog(HostActivity activity, int pid) {
        HostLog.record("ExitDialog.<init>", activity, pid);
        last = this;
    }

    public void setListener(ExitListener l) {
        HostLog.record("ExitDialog.setListener", l);
        listener = l;
    }

    public void load() {
        HostLog.record("ExitDialog.load");
    }

    public void fill() {
        HostLog.record("ExitDialog.fill");
    }

    public void show() {
        HostLog.record("ExitDialog.show");
    }

    public void close() {
        HostLog.record("ExitDialog.close");
    }

    public void destory() {
        HostLog.record("ExitDialog.destory");
    }
}
