/*
 * Numbers objects from 1 upwards as they are constructed.
 */
#include "engine/Object.h"

namespace roadlet::engine {
namespace {
std::uint64_t g_NextInstanceId = 1;
}

Object::Object() : m_Life(std::make_shared<char>(0)), m_InstanceId(g_NextInstanceId++) {}

} // namespace roadlet::engine
