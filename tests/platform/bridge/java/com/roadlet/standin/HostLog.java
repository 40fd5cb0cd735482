package com.roadlet.standin;

import java.util.ArrayList;
import java.util.List;

/** Every call the stand-in host classes get, as "Class.method(args)@thread", in arrival order. */
public final class HostLog {
    private static final List<String> calls = new ArrayList<>();

    private HostLog() {}

    public static synchronized void record(String call, Object... args) {
        StringBuilder s = new StringBuilder(call).append("(");
        for (int i = 0; i < args.length; ++i) {
            s.append(i == 0 ? "" : ",").append(describe(args[i]));
        }
        calls.add(s.append(")@").append(Thread.currentThread().getName()).toString());
    }

    /** The calls so far, one a line; the log starts again empty. */
    public static synchronized String drain() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    static String describe(Object o) {
        if (o == null) {
            return "null";
        }
        if (o instanceof HostActivity) {
            return "activity";
        }
        if (o instanceof HostContext) {
            return "context";
        }
        if (java.lang.reflect.Proxy.isProxyClass(o.getClass())) {
            return "listener";
        }
        return String.valueOf(o);
    }
}
