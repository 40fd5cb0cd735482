#include "AllocationOrigins.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <unordered_map>

#if defined(__SANITIZE_ADDRESS__)
#define ROADLET_ALLOC_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROADLET_ALLOC_SANITIZER 1
#endif
#endif

#ifdef ROADLET_ALLOC_SANITIZER
// The sanitizer runtime's allocation hooks (declared here: not every compiler ships the header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
#endif

// The functions that note allocations live in a section of their own, so that their frames can be
// skipped when a call stack is read (the linker marks the section's bounds).
#define ROADLET_ALLOC_HOOK __attribute__((section("roadlet_alloc_hooks"), noinline))
extern "C" char __start_roadlet_alloc_hooks[];
extern "C" char __stop_roadlet_alloc_hooks[];

namespace {

constexpr int kDepth = 24;
constexpr int kMaxRecords = 65536;

struct Record {
    int stretch;
    int depth;
    void* frames[kDepth];
};

// Static storage: noting an allocation must not allocate.
Record g_Records[kMaxRecords];
int g_Count = 0;
long g_Dropped = 0;
int g_Stretch = 0;
thread_local bool t_Tracing = false;
thread_local bool t_Noting = false;

ROADLET_ALLOC_HOOK void note() {
    if (!t_Tracing || t_Noting) {
        return;
    }
    t_Noting = true;
    if (g_Count < kMaxRecords) {
        Record& r = g_Records[g_Count++];
        r.stretch = g_Stretch;
        r.depth = backtrace(r.frames, kDepth);
    } else {
        ++g_Dropped;
    }
    t_Noting = false;
}

#ifdef ROADLET_ALLOC_SANITIZER
ROADLET_ALLOC_HOOK void onSanitizerMalloc(const volatile void* /*ptr*/, std::size_t /*size*/) {
    note();
}
void onSanitizerFree(const volatile void* /*ptr*/) {}
#endif

bool inHooks(void* pc) {
    auto* p = static_cast<char*>(pc);
    return p >= __start_roadlet_alloc_hooks && p < __stop_roadlet_alloc_hooks;
}

struct Module {
    bool ours = false;
    bool runtime = false; // the C and C++ runtimes, the unwinder, the sanitizers: looked through
    std::string name;
};

const Module& moduleAt(void* pc) {
    static std::map<const void*, Module> modules;
    static const void* ourBase = [] {
        Dl_info self{};
        dladdr(reinterpret_cast<void*>(&roadlet::testing::startTracingAllocations), &self);
        return static_cast<const void*>(self.dli_fbase);
    }();
    Dl_info info{};
    if (dladdr(pc, &info) == 0) {
        static const Module unknown{false, false, "unknown"};
        return unknown;
    }
    auto it = modules.find(info.dli_fbase);
    if (it != modules.end()) {
        return it->second;
    }
    Module m;
    std::string file = info.dli_fname != nullptr ? info.dli_fname : "";
    m.name = file.substr(file.find_last_of('/') + 1);
    m.ours = info.dli_fbase == ourBase;
    for (const char* runtime : {"libc.so", "libc-", "libstdc++", "libgcc_s", "libm.so", "ld-linux", "libasan",
                                "libubsan", "libpthread", "libdl."}) {
        m.runtime = m.runtime || m.name.rfind(runtime, 0) == 0;
    }
    return modules.emplace(info.dli_fbase, m).first->second;
}

// Reading a module and a name is slow and a trace holds the same return addresses many times.
const Module& moduleOf(void* pc) {
    static std::unordered_map<void*, const Module*> known;
    auto it = known.find(pc);
    if (it == known.end()) {
        it = known.emplace(pc, &moduleAt(pc)).first;
    }
    return *it->second;
}

// The function a return address lies in, demangled and without its parameters.
std::string nameFunctionAt(void* pc) {
    void* at = static_cast<char*>(pc) - 1;
    Dl_info info{};
    if (dladdr(at, &info) == 0) {
        return "?";
    }
    if (info.dli_sname == nullptr) {
        std::ostringstream out;
        out << moduleOf(pc).name << "+0x" << std::hex
            << (reinterpret_cast<std::uintptr_t>(at) - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
        return out.str();
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : info.dli_sname;
    std::free(demangled);
    // Cut the parameter list (the last top-level parenthesis group).
    int depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
        if (name[i] == ')') {
            ++depth;
        } else if (name[i] == '(' && --depth == 0) {
            if (name.compare(0, 8, "operator") != 0 || i > 8) {
                name.resize(i);
            }
            break;
        }
    }
    return name;
}

const std::string& functionAt(void* pc) {
    static std::unordered_map<void*, std::string> known;
    auto it = known.find(pc);
    if (it == known.end()) {
        it = known.emplace(pc, nameFunctionAt(pc)).first;
    }
    return it->second;
}

// A function of the standard library instantiated in our code (an allocator, a container's
// growth): looked through when naming a call site, for the function of ours that used it.
bool standardLibrary(const std::string& name) {
    std::size_t ours = name.find("roadlet::");
    std::size_t standard = std::min(name.find("std::"), name.find("__gnu_cxx::"));
    return standard != std::string::npos && (ours == std::string::npos || standard < ours);
}

} // namespace

#ifndef ROADLET_ALLOC_SANITIZER
// The allocator of the C library, under the names it exports for those who wrap it.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);

extern "C" ROADLET_ALLOC_HOOK void* malloc(std::size_t size) noexcept {
    note();
    return __libc_malloc(size);
}
extern "C" ROADLET_ALLOC_HOOK void* calloc(std::size_t count, std::size_t size) noexcept {
    note();
    return __libc_calloc(count, size);
}
extern "C" ROADLET_ALLOC_HOOK void* realloc(void* p, std::size_t size) noexcept {
    note();
    return __libc_realloc(p, size);
}
#endif

namespace roadlet::testing {

std::string AllocationOrigins::describe(const std::map<std::string, long>& sites) {
    std::string out;
    for (const auto& [site, count] : sites) {
        out += "  " + std::to_string(count) + "x " + site + "\n";
    }
    return out;
}

void startTracingAllocations() {
#ifdef ROADLET_ALLOC_SANITIZER
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(onSanitizerMalloc, onSanitizerFree) != 0;
    (void)installed;
#endif
    // The first call stack read loads the unwinder, which allocates: do it before tracing.
    void* warm[4];
    backtrace(warm, 4);
    g_Count = 0;
    g_Dropped = 0;
    g_Stretch = 0;
    t_Tracing = true;
}

void nextTracedStretch() {
    ++g_Stretch;
}

AllocationOrigins stopTracingAllocations() {
    t_Tracing = false;
    AllocationOrigins origins;
    origins.dropped = g_Dropped;
    std::map<int, long> theirsByStretch;
    for (int i = 0; i < g_Count; ++i) {
        const Record& r = g_Records[i];
        int first = 0;
        while (first < r.depth && (inHooks(r.frames[first]) || moduleOf(r.frames[first]).runtime)) {
            ++first;
        }
        if (first == r.depth) {
            continue; // the runtime's own (an unwinder's or a sanitizer's), not asked for by anyone
        }
        const Module& asker = moduleOf(r.frames[first]);
        std::string site;
        int named = 0;
        for (int f = first; f < r.depth && named < 3; ++f) {
            const Module& m = moduleOf(r.frames[f]);
            if (m.ours && !inHooks(r.frames[f])) {
                std::string function = functionAt(r.frames[f]);
                // Standard-library templates and functions without an exported name (lambdas,
                // local helpers) stand for the function of ours around them.
                bool unnamed = function.rfind(moduleOf(r.frames[f]).name + "+0x", 0) == 0;
                if ((standardLibrary(function) || unnamed) && f + 1 < r.depth) {
                    continue;
                }
                site += (named > 0 ? " < " : "") + function;
                ++named;
                if (!asker.ours) {
                    break; // for a library, the one function of ours that called into it
                }
            }
        }
        if (asker.ours) {
            ++origins.ours[site];
            ++origins.oursTotal;
        } else {
            ++origins.theirs[asker.name + " (" + functionAt(r.frames[first]) + ") from " +
                             (site.empty() ? "?" : site)];
            ++origins.theirsTotal;
            ++theirsByStretch[r.stretch];
        }
    }
    for (const auto& [stretch, count] : theirsByStretch) {
        origins.theirsMostInOneStretch = std::max(origins.theirsMostInOneStretch, count);
    }
    return origins;
}

} // namespace roadlet::testing
