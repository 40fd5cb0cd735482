#include "bridge/jni/JavaCalls.h"
#include "bridge/jni/JavaHost.h"
#include "bridge/jni/JavaProxy.h"
#include "bridge/jni/ProxyRegistry.h"
#include "bridge/jni/ThreadEnv.h"
#include "bridge/jni/UiThread.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace roadlet::jni;
using roadlet::engine::LogCapture;
using roadlet::engine::LogLevel;

namespace {

constexpr const char* kProbe = "com.roadlet.standin.Probe";
// The dollar sign is how Java's binary names mark a nested class; a dot there would name a class
// Answer in a package Probe.
constexpr const char* kAnswer = "com.roadlet.standin.Probe$Answer";

std::string text(const std::optional<JavaValue>& v) {
    return v && v->toText() ? *v->toText() : "<none>";
}

struct CallCase {
    const char* name;
    // Held as a function so that the call runs inside the loop, after that case's log capture has
    // begun.
    std::function<std::optional<JavaValue>()> call;
    // The description starts with the box type, so an Integer 42 where a Float was due would fail
    // too.
    std::string expected; // JavaValue::describe of the answer
};

TEST(JniLayer, CallsByNameWithBoxedArgumentsAnswerWithBoxedResults) {
    const std::vector<CallCase> cases = {
        {"text through UTF-16", [] { return JavaCalls::callStatic(kProbe, "echo", {"héllo 🚗 车"}); },
         "String \"héllo 🚗 车\""},
        {"float", [] { return JavaCalls::callStatic(kProbe, "half", {3.0f}); }, "Float 1.500000"},
        {"boolean", [] { return JavaCalls::callStatic(kProbe, "not", {true}); }, "Boolean false"},
        {"void answers null", [] { return JavaCalls::callStatic(kProbe, "echo", {JavaValue()}); }, "null"},
        {"constructor picked by argument type, then an instance call",
         [] {
             // The argument's type selects the constructor. The expected 7 fits the four
             // characters of "abcd" plus 3, while the int constructor below gives 10 - 4 = 6.
             auto probe = JavaCalls::construct(kProbe, {"abcd"});
             return JavaCalls::call(probe->toObject(), "plus", {3});
         },
         "Integer 7"},
        {"constructor with an int",
         [] {
             auto probe = JavaCalls::construct(kProbe, {10});
             return JavaCalls::call(probe->toObject(), "plus", {-4});
         },
         "Integer 6"},
        {"static field written, then read",
         [] {
             // EXPECT rather than ASSERT, because a fatal assertion returns without a value and
             // this lambda has to return one.
             EXPECT_TRUE(JavaCalls::setStaticField(kProbe, "counter", 42));
             return JavaCalls::getStaticField(kProbe, "counter");
         },
         "Integer 42"},
    };
    for (const CallCase& c : cases) {
        LogCapture log;
        std::optional<JavaValue> answer = c.call();
        // A Java null still counts as an answer: the optional is filled and holds a null value.
        // Only a failed call leaves it empty, and the next line would then dereference nothing.
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_EQ(answer->describe(), c.expected) << c.name;
        EXPECT_FALSE(log.contains(LogLevel::Error, "")) << c.name;
    }
}

TEST(JniLayer, FailuresAreCaughtAtTheBoundaryLoggedAndAnsweredWithNothing) {
    // Each case pairs a piece of the expected error text with a call reduced to "did it succeed".
    // Method lookup goes by argument types as well as name, so half with a text is reported as a
    // missing half(String).
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"IllegalStateException: boom",
         [] { return JavaCalls::callStatic(kProbe, "fail", {"boom"}).has_value(); }},
        {"no host class com.roadlet.standin.Missing",
         [] { return JavaCalls::callStatic("com.roadlet.standin.Missing", "x").has_value(); }},
        {"NoSuchMethodException: com.roadlet.standin.Probe.nothing()",
         [] { return JavaCalls::callStatic(kProbe, "nothing").has_value(); }},
        {"NoSuchMethodException: com.roadlet.standin.Probe.half(String)",
         [] { return JavaCalls::callStatic(kProbe, "half", {"two"}).has_value(); }},
        {"no host object to call plus on",
         [] { return JavaCalls::call(JavaObject(), "plus", {1}).has_value(); }},
        {"NoSuchFieldException: nope", [] { return JavaCalls::getStaticField(kProbe, "nope").has_value(); }},
        {"IllegalArgumentException", [] { return JavaCalls::setStaticField(kProbe, "counter", "text"); }},
    };
    for (const auto& [expectedLog, call] : cases) {
        LogCapture log;
        EXPECT_FALSE(call()) << expectedLog;
        EXPECT_TRUE(log.contains(LogLevel::Error, expectedLog)) << expectedLog;
        // Nothing stays pending: the next call works.
        EXPECT_EQ(text(JavaCalls::callStatic(kProbe, "echo", {"after"})), "after") << expectedLog;
    }
}

TEST(JniLayer, AProxyAnswersWithExactBoxesAndTheMethodsEveryObjectHas) {
    // The handler gets each Java call as a method name and boxed arguments. The C++ type it
    // returns decides the box Java receives: int becomes Integer, bool becomes Boolean.
    JavaProxy answer(kAnswer, [](std::string_view method, const std::vector<JavaValue>& args) -> JavaValue {
        if (method == "answer") {
            return *args.at(0).toInt() * 2;
        }
        if (method == "yes") {
            return true;
        }
        if (method == "name") {
            return "<" + *args.at(0).toText() + ">";
        }
        // An empty JavaValue is null on the Java side.
        return {};
    });
    ASSERT_TRUE(answer.object());
    EXPECT_EQ(JavaCalls::callStatic(kProbe, "ask", {answer.object(), 21})->describe(), "Integer 42");
    EXPECT_EQ(JavaCalls::callStatic(kProbe, "askYes", {answer.object()})->describe(), "Boolean true");
    EXPECT_EQ(text(JavaCalls::callStatic(kProbe, "askName", {answer.object(), "车"})), "<车>");
    // The proxy's number is not known beforehand, so it is cut out of the proxy's own toString:
    // the class name is skipped, then the 8 characters of " proxy #".
    EXPECT_EQ(text(JavaCalls::callStatic(kProbe, "objectMethods", {answer.object()})),
              "true,true,false," + std::string(kAnswer) + " proxy #" +
                  text(JavaCalls::call(answer.object(), "toString")).substr(std::string(kAnswer).size() + 8));
}

TEST(JniLayer, AWrongAnswerOrAThrowingHandlerIsReportedNotCarriedOn) {
    JavaProxy answer(kAnswer, [](std::string_view method, const std::vector<JavaValue>&) -> JavaValue {
        if (method == "yes") {
            return 1; // an Integer where the host wants a boolean
        }
        throw std::runtime_error("handler broke");
    });
    {
        LogCapture log;
        // The Integer fails Java's cast to boolean, and that exception ends askYes itself, so the
        // caller gets no value at all.
        EXPECT_FALSE(JavaCalls::callStatic(kProbe, "askYes", {answer.object()}).has_value());
        EXPECT_TRUE(log.contains(LogLevel::Error, "ClassCastException"));
    }
    {
        LogCapture log;
        // A C++ exception must not unwind through Java frames. It is logged at the boundary and
        // the Java method carries on, which is why this call still has a reply.
        auto reply = JavaCalls::callStatic(kProbe, "ask", {answer.object(), 1});
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->describe(), "Integer 0") << "no answer: the primitive's zero";
        EXPECT_TRUE(log.contains(LogLevel::Error, "handler broke"));
    }
}

TEST(JniLayer, HostThreadsCallBackConcurrentlyAndALetGoProxyIsCutOff) {
    // Atomic because several Java threads run the handler at the same time.
    std::atomic<int> calls{0};
    std::atomic<long> sum{0};
    // Held by pointer so that the test can let the proxy go halfway through while Java can still
    // reach its object.
    auto proxy = std::make_unique<JavaProxy>(
        kAnswer, [&](std::string_view method, const std::vector<JavaValue>& args) {
            if (method == "tell") {
                calls.fetch_add(1);
                sum.fetch_add(*args.at(0).toInt());
            }
            return JavaValue();
        });
    JavaObject held = proxy->object();
    // Far more callbacks than one local frame holds: each runs in a frame of its own.
    ASSERT_TRUE(JavaCalls::callStatic(kProbe, "tellFromThreads", {held, 4, 2000}).has_value());
    EXPECT_EQ(calls.load(), 8000);
    // Each of the 4 threads sends 0 to 1999, which adds up to 1999000, so the total is 7996000. A
    // lost or doubled argument would show here even if the count were right.
    EXPECT_EQ(sum.load(), 4L * (1999L * 2000L / 2));

    // Compared with the size just before, so other registered proxies do not matter.
    const std::size_t before = ProxyRegistry::size();
    proxy.reset();
    EXPECT_EQ(ProxyRegistry::size(), before - 1);
    LogCapture log;
    // The Java object outlives its C++ side. Calls on it still return normally to Java but no
    // longer reach the handler, so the count stays at 8000.
    ASSERT_TRUE(JavaCalls::callStatic(kProbe, "tellFromThreads", {held, 1, 3}).has_value());
    EXPECT_EQ(calls.load(), 8000);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "tell on a listener the game no longer has"));
}

TEST(JniLayer, ANativeThreadIsAttachedForItsCallsAndTheVmsOwnAreNot) {
    EXPECT_FALSE(ThreadEnv::attachedHere()) << "the thread that made the VM was attached by the VM";
    std::string name;
    bool attached = false;
    std::thread worker([&] {
        name = text(JavaCalls::callStatic(kProbe, "threadName"));
        // Attachment belongs to a thread, so it has to be asked on the worker itself, after its
        // first call.
        attached = ThreadEnv::attachedHere();
    });
    worker.join();
    // Java gives threads without a name of their own "Thread-" and a number.
    EXPECT_EQ(name.rfind("Thread-", 0), 0u) << name;
    EXPECT_TRUE(attached);
}

TEST(JniLayer, UiThreadStepsRunOnTheActivitysThreadInPostingOrder) {
    auto activity = JavaCalls::callStatic("com.roadlet.standin.HostActivity", "install");
    ASSERT_TRUE(activity && !activity->isNull());
    std::vector<std::string> ran; // written on the UI thread only, read after the flush
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop moves on before the step runs. The list
        // is captured by reference and has to outlive every posted step.
        EXPECT_TRUE(UiThread::post(activity->toObject(), "step", [&ran, i] {
            ran.push_back(std::to_string(i) + "@" + text(JavaCalls::callStatic(kProbe, "threadName")));
        }));
    }
    ASSERT_TRUE(JavaCalls::call(activity->toObject(), "flush").has_value());
    EXPECT_EQ(ran, (std::vector<std::string>{"0@host-ui", "1@host-ui", "2@host-ui"}));

    LogCapture log;
    // With no activity the post is refused and the step is dropped; it must not run on the calling
    // thread instead.
    EXPECT_FALSE(UiThread::post(JavaObject(), "lost step", [] { FAIL() << "ran without an activity"; }));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no activity to run lost step"));
}

} // namespace
