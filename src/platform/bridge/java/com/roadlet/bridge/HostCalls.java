package com.roadlet.bridge;

import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;

/**
 * The game's calls into the host by class and member name. Arguments come boxed; a method or
 * constructor is picked by name and by whether its parameters take the arguments (a primitive
 * parameter takes its box). What the host throws reaches the caller unwrapped.
 */
public final class HostCalls {
    private HostCalls() {}

    public static Class<?> find(String name, ClassLoader loader) throws ClassNotFoundException {
        return Class.forName(name, true, loader);
    }

    public static Object callStatic(Class<?> type, String name, Object[] args) throws Throwable {
        return invoke(type, null, name, args);
    }

    public static Object call(Object target, String name, Object[] args) throws Throwable {
        if (target == null) {
            throw new NullPointerException("no host object to call " + name + " on");
        }
        return invoke(target.getClass(), target, name, args);
    }

    public static Object construct(Class<?> type, Object[] args) throws Throwable {
        for (Constructor<?> c : type.getConstructors()) {
            if (accepts(c, args)) {
                try {
                    return c.newInstance(args);
                } catch (InvocationTargetException e) {
                    throw e.getCause();
                }
            }
        }
        throw new NoSuchMethodException(type.getName() + ".<init>" + describe(args));
    }

    public static Object getStatic(Class<?> type, String name) throws Throwable {
        return type.getField(name).get(null);
    }

    public static void setStatic(Class<?> type, String name, Object value) throws Throwable {
        type.getField(name).set(null, value);
    }

    /** An object implementing {@code type} whose calls go to the native handler {@code handle}. */
    public static Object newProxy(Class<?> type, long handle) {
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type},
                new NativeInvocationHandler(handle, type.getName()));
    }

    private static Object invoke(Class<?> type, Object target, String name, Object[] args) throws Throwable {
        for (Method m : type.getMethods()) {
            if (!m.getName().equals(name) || Modifier.isStatic(m.getModifiers()) != (target == null)
                    || !accepts(m, args)) {
                continue;
            }
            try {
                // The host's classes may be package-private implementations of public interfaces.
                m.setAccessible(true);
            } catch (RuntimeException ignored) {
                // invoke reports what it cannot reach
            }
            try {
                return m.invoke(target, args);
            } catch (InvocationTargetException e) {
                throw e.getCause();
            }
        }
        throw new NoSuchMethodException(type.getName() + "." + name + describe(args));
    }

    private static boolean accepts(Executable e, Object[] args) {
        Class<?>[] types = e.getParameterTypes();
        if (types.length != args.length) {
            return false;
        }
        for (int i = 0; i < types.length; ++i) {
            Class<?> t = types[i];
            if (args[i] == null) {
                if (t.isPrimitive()) {
                    return false;
                }
            } else if (!box(t).isInstance(args[i])) {
                return false;
            }
        }
        return true;
    }

    private static Class<?> box(Class<?> t) {
        if (!t.isPrimitive()) {
            return t;
        }
        if (t == int.class) {
            return Integer.class;
        }
        if (t == boolean.class) {
            return Boolean.class;
        }
        if (t == float.class) {
            return Float.class;
        }
        if (t == long.class) {
            return Long.class;
        }
        if (t == double.class) {
            return Double.class;
        }
        if (t == short.class) {
            return Short.class;
        }
        if (t == byte.class) {
            return Byte.class;
        }
        return Character.class;
    }

    private static String describe(Object[] args) {
        StringBuilder s = new StringBuilder("(");
        for (int i = 0; i < args.length; ++i) {
            s.append(i == 0 ? "" : ", ").append(args[i] == null ? "null" : args[i].getClass().getSimpleName());
        }
        return s.append(")").toString();
    }
}
