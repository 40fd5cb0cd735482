package com.roadlet.standin;

/** The application context the activity hands out. */
public final class HostContext {}
