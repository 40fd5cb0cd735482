package com.roadlet.standin;

import java.util.ArrayList;
import java.util.List;

/** A host class with one of each kind of member, for the tests of the bridge's JNI layer. */
public class Probe {
    public static int counter;
    public static String lastText;

    public final int seed;

    public Probe(int seed) {
        this.seed = seed;
    }

    public Probe(String word) {
        this.seed = word.length();
    }

    public int plus(int x) {
        return seed + x;
    }

    public static String echo(String s) {
        lastText = s;
        return s;
    }

    public static float half(float f) {
        return f / 2;
    }

    public static boolean not(boolean b) {
        return !b;
    }

    public static void fail(String message) {
        throw new IllegalStateException(message);
    }

    public static String threadName() {
        return Thread.currentThread().getName();
    }

    /** A listener the tests implement through the bridge's proxies. */
    public interface Answer {
        int answer(int question);

        boolean yes();

        String name(String s);

        void tell(int x);
    }

    public static int ask(Answer a, int question) {
        return a.answer(question);
    }

    public static boolean askYes(Answer a) {
        return a.yes();
    }

    public static String askName(Answer a, String s) {
        return a.name(s);
    }

    public static String objectMethods(Object a) {
        return (a.hashCode() == System.identityHashCode(a)) + "," + a.equals(a) + "," + a.equals(new Object())
                + "," + a.toString();
    }

    /** Calls tell(0 .. times-1) from each of `threads` new threads at once; waits for them. */
    public static void tellFromThreads(Answer a, int threads, int times) throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread thread = new Thread(() -> {
                for (int i = 0; i < times; ++i) {
                    a.tell(i);
                }
            }, "host-sdk-" + t);
            thread.start();
            started.add(thread);
        }
        for (Thread thread : started) {
            thread.join();
        }
    }
}
