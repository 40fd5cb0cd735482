// One Java VM for the whole test process (a VM cannot be made twice in one process): created
// before the first test with the bridge's classes and the stand-in host classes, started with -Xrs
// (the VM leaves the process's signals alone) and -Xcheck:jni (the VM checks every JNI call we
// make; ctest fails a test whose output carries its warnings). It is never destroyed.

#include "bridge/jni/JavaHost.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>

namespace {

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath =
            std::string("-Djava.class.path=") + ROADLET_BRIDGE_JAR + ":" + ROADLET_STANDIN_JAR;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        ASSERT_TRUE(roadlet::jni::JavaHost::attach(vm));
    }
};

[[maybe_unused]] const auto* const g_Jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

} // namespace
