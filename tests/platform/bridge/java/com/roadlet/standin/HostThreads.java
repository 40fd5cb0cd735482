package com.roadlet.standin;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Fires listener callbacks the way the ad SDKs do: from a thread of their own. */
public final class HostThreads {
    private HostThreads() {}

    /** Calls `method` of `listener` with `args` on a new thread named `thread`; waits for it. */
    public static void fire(Object listener, String method, Object[] args, String thread) throws Exception {
        Method m = find(listener, method);
        Exception[] failure = new Exception[1];
        Thread t = new Thread(() -> {
            try {
                m.invoke(listener, args);
            } catch (Exception e) {
                failure[0] = e;
            }
        }, thread);
        t.start();
        t.join();
        if (failure[0] != null) {
            throw failure[0];
        }
    }

    /**
     * Calls the proxy's handler directly, past the interface's types, as a broken host could:
     * arguments of any type, or too few.
     */
    public static void fireRaw(Object proxy, String method, Object[] args, String thread) throws Exception {
        InvocationHandler h = Proxy.getInvocationHandler(proxy);
        Method m = find(proxy, method);
        Throwable[] failure = new Throwable[1];
        Thread t = new Thread(() -> {
            try {
                h.invoke(proxy, m, args);
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, thread);
        t.start();
        t.join();
        if (failure[0] != null) {
            throw new Exception(failure[0]);
        }
    }

    public static void fire(Object listener, String method, String thread) throws Exception {
        fire(listener, method, new Object[0], thread);
    }

    public static void fire(Object listener, String method, Object arg, String thread) throws Exception {
        fire(listener, method, new Object[] {arg}, thread);
    }

    public static void fire(Object listener, String method, Object a, Object b, String thread) throws Exception {
        fire(listener, method, new Object[] {a, b}, thread);
    }

    public static void fireRaw(Object proxy, String method, Object arg, String thread) throws Exception {
        fireRaw(proxy, method, new Object[] {arg}, thread);
    }

    /** The listener a stand-in host object was given. */
    public static Object listenerOf(Object hostObject) throws Exception {
        return hostObject.getClass().getField("listener").get(hostObject);
    }

    private static Method find(Object listener, String method) {
        for (Class<?> i : listener.getClass().getInterfaces()) {
            for (Method m : i.getMethods()) {
                if (m.getName().equals(method)) {
                    return m;
                }
            }
        }
        throw new IllegalArgumentException("no method " + method + " on " + listener);
    }
}
