#pragma once

#include <cstdlib>
#include <memory>

// Replies and events from XCB are malloc'ed by the library and released with free().
template <typename T>
struct XcbFreeDeleter {
    void operator()(T *p) const { std::free(p); }
};

template <typename T>
using XcbPtr = std::unique_ptr<T, XcbFreeDeleter<T>>;
