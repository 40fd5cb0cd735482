#pragma once
// The one place that includes the compiler's coroutine support. Some toolchains (the browser port's
// libc++) only ship <experimental/coroutine>; everything else in the engine uses `coro::`.

#if __has_include(<coroutine>)
#include <coroutine>
namespace roadlet::engine::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace roadlet::engine::coro
#else
#include <experimental/coroutine>
namespace roadlet::engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace roadlet::engine::coro
#endif
