package com.roadlet.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * Hands the calls of a host listener proxy to the game's native side. The methods every object
 * has are answered here; everything else goes to {@link #dispatch}, registered by the game.
 */
final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;
    private final String interfaceName;

    NativeInvocationHandler(long handle, String interfaceName) {
        this.handle = handle;
        this.interfaceName = interfaceName;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "hashCode":
                    return System.identityHashCode(proxy);
                case "equals":
                    return proxy == args[0];
                case "toString":
                    return interfaceName + " proxy #" + handle;
                default:
                    break;
            }
        }
        Object result = dispatch(handle, method.getName(), args == null ? new Object[0] : args);
        Class<?> type = method.getReturnType();
        if (type == void.class) {
            return null;
        }
        if (result == null && type.isPrimitive()) {
            // The game had no answer: a primitive's zero, never a null the proxy would throw on.
            if (type == boolean.class) {
                return Boolean.FALSE;
            }
            if (type == int.class) {
                return 0;
            }
            if (type == float.class) {
                return 0.0f;
            }
            if (type == long.class) {
                return 0L;
            }
            if (type == double.class) {
                return 0.0;
            }
        }
        return result;
    }

    private static native Object dispatch(long handle, String method, Object[] args);
}
