#pragma once

// The coroutine library names under engine::coro. Some standard libraries (the browser build's
// libc++) still ship them only as the Coroutines TS header, in std::experimental; the compiler
// finds the promise either way.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
