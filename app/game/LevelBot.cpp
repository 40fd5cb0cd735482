/*
 * Plays a driving level without a person: before each frame it simulates holding the touch from
 * now on, and presses only if that run meets no collision it would lose. survey() finds where the
 * player's road crosses the loops of the traffic, watchSpeedUp() remembers where the current
 * acceleration began, and holdingIsSafe() steps the player and the vehicles forward over those
 * crossings. play() calls them in that order, applies the touch, runs the frame and then counts
 * smashes and near misses. Each attempt is kept in m_Attempts until toJson() lists them.
 */
#include "LevelBot.h"

#include "driving/Enermy.h"
#include "driving/EnermyTrain.h"
#include "driving/Manager_Game.h"
#include "driving/Manager_Level.h"
#include "driving/Player.h"
#include "engine/Input.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace roadlet::app {
namespace {

// Contact is counted a little early on both sides: the physics sees the bodies touch before their
// centres are where the look-ahead puts them.
constexpr float kContactSlack = 1.5f;
// The look-ahead's step and how far it looks (seconds).
constexpr float kStep = 0.02f;
// At steps of 0.02 s this caps one look-ahead at about 2000 steps, and it is repeated every frame.
constexpr float kHorizon = 40.0f;
// The paths are compared as polylines of this spacing (metres).
constexpr float kSurveySpacing = 1.0f;

const char* outcomeWord(LevelFinishState state) {
    switch (state) {
    case LevelFinishState::win:
        return "win";
    case LevelFinishState::fail:
        return "fail";
    case LevelFinishState::unFinish:
        return "unFinish";
    }
    // Reached only by a value outside the enumerators. With no default label, compilers can warn
    // when a new state is not handled above.
    return "unFinish";
}

// Brings a distance on a closed loop into [-length/2, length/2), so that its sign tells before
// from after. With length 100, 70 becomes -30 and -70 becomes 30.
float wrapped(float value, float length) {
    if (length <= 0.0f) {
        return value;
    }
    float r = std::fmod(value, length);
    if (r < -0.5f * length) {
        r += length;
    } else if (r >= 0.5f * length) {
        r -= length;
    }
    return r;
}

// Eases out along a quarter circle, quick at first and flat at the end. From 10 to 20, halfway
// through, u is -0.5 and the result is 10 + 10 * sqrt(0.75), about 18.7. Past the duration it
// returns `to` exactly, which the comparison with the top speed in holdingIsSafe() relies on.
float outCirc(float from, float to, float elapsed, float duration) {
    if (duration <= 0.0f || elapsed >= duration) {
        return to;
    }
    float u = elapsed / duration - 1.0f;
    return from + (to - from) * std::sqrt(std::max(0.0f, 1.0f - u * u));
}

struct Polyline {
    std::vector<engine::Vector3> points;
    std::vector<float> distances;
};

Polyline sample(const engine::VertexPath& path) {
    Polyline line;
    float length = path.length();
    // Rounded up so that pieces are never longer than the spacing: 10.5 m gives 11 pieces of about
    // 0.95 m and 12 points. At least one piece avoids dividing by zero on an empty path.
    int pieces = std::max(1, static_cast<int>(std::ceil(length / kSurveySpacing)));
    for (int i = 0; i <= pieces; ++i) {
        float d = length * static_cast<float>(i) / static_cast<float>(pieces);
        // Stop keeps the last sample at the path's end; a looping rule could send it back to the
        // start.
        line.points.push_back(path.pointAtDistance(d, engine::EndOfPathInstruction::Stop));
        line.distances.push_back(d);
    }
    return line;
}

// Where segment a0-a1 meets b0-b1 on the ground plane: the fractions along each.
std::optional<std::pair<float, float>> meet(engine::Vector3 a0, engine::Vector3 a1, engine::Vector3 b0,
                                            engine::Vector3 b1) {
    float rx = a1.x - a0.x, rz = a1.z - a0.z;
    float sx = b1.x - b0.x, sz = b1.z - b0.z;
    float den = rx * sz - rz * sx;
    // Parallel or zero-length segments have no single meeting point, and dividing by this value
    // would blow up.
    if (std::fabs(den) < 1e-9f) {
        return std::nullopt;
    }
    float qx = b0.x - a0.x, qz = b0.z - a0.z;
    // For a from (0,0) to (2,0) and b from (1,-1) to (1,3), den is 8, t is 4/8 = 0.5 and u is 2/8
    // = 0.25, which is the point (1,0).
    float t = (qx * sz - qz * sx) / den;
    float u = (qx * rz - qz * rx) / den;
    // The ranges leave out 1 so that a crossing on a point shared by two segments is reported
    // once, by the segment that starts there.
    if (t < 0.0f || t >= 1.0f || u < 0.0f || u >= 1.0f) {
        return std::nullopt;
    }
    return std::make_pair(t, u);
}

} // namespace

void LevelBot::survey() {
    Manager_Level* level = Manager_Level::live();
    Player* player = Player::Instance.get();
    if (level == nullptr || player == nullptr) {
        return;
    }
    std::size_t traffic = level->m_Enermies.size() + level->m_EnermyTrains.size();
    // Comparing every pair of segments is costly, so the result is kept while the path and the
    // vehicle count stay the same. Setting m_SurveyedPath to null forces a new survey.
    if (m_SurveyedPath == level->path().get() && m_SurveyedTraffic == traffic) {
        return;
    }
    m_SurveyedPath = level->path().get();
    m_SurveyedTraffic = traffic;
    m_Vehicles.clear();
    m_Crossings.clear();
    if (player->m_Collider != nullptr) {
        engine::Collider::Footprint f = player->m_Collider->footprint();
        m_PlayerHalfLength = f.halfZ;
        m_PlayerHalfWidth = f.halfX;
    }
    const engine::VertexPath* road = player->vertexPath();
    if (road == nullptr) {
        return;
    }
    auto add = [this](Avatar* avatar, bool train, float tail) {
        if (avatar == nullptr || avatar->vertexPath() == nullptr) {
            return;
        }
        Vehicle v;
        v.avatar = avatar;
        v.train = train;
        v.tail = tail;
        v.loopLength = avatar->vertexPath()->length();
        if (avatar->m_Collider != nullptr) {
            engine::Collider::Footprint f = avatar->m_Collider->footprint();
            v.halfLength = f.halfZ;
            v.halfWidth = f.halfX;
        }
        m_Vehicles.push_back(v);
    };
    for (auto& car : level->m_Enermies) {
        add(car.get(), false, 0.0f);
    }
    for (auto& handle : level->m_EnermyTrains) {
        if (EnermyTrain* train = handle.get()) {
            // The tail is how far the wagons reach behind the leading car: 3 wagons spaced 4 m
            // apart give 12 m. Cars pass 0.
            add(train, true, train->wagonSpacing * static_cast<float>(train->wagons.size()));
        }
    }
    Polyline roadLine = sample(*road);
    for (std::size_t k = 0; k < m_Vehicles.size(); ++k) {
        Polyline loop = sample(*m_Vehicles[k].avatar->vertexPath());
        for (std::size_t i = 0; i + 1 < roadLine.points.size(); ++i) {
            engine::Vector3 a0 = roadLine.points[i], a1 = roadLine.points[i + 1];
            for (std::size_t j = 0; j + 1 < loop.points.size(); ++j) {
                engine::Vector3 b0 = loop.points[j], b1 = loop.points[j + 1];
                // A cheap test of the bounding boxes on the ground plane, which spares most
                // far-apart pairs the full intersection.
                if (std::max(b0.x, b1.x) < std::min(a0.x, a1.x) ||
                    std::min(b0.x, b1.x) > std::max(a0.x, a1.x) ||
                    std::max(b0.z, b1.z) < std::min(a0.z, a1.z) ||
                    std::min(b0.z, b1.z) > std::max(a0.z, a1.z)) {
                    continue;
                }
                if (auto m = meet(a0, a1, b0, b1)) {
                    // The fraction along the segment becomes a distance along the path: halfway
                    // between samples at 12 m and 13 m is 12.5 m.
                    float dr = roadLine.distances[i] +
                               m->first * (roadLine.distances[i + 1] - roadLine.distances[i]);
                    float dl = loop.distances[j] + m->second * (loop.distances[j + 1] - loop.distances[j]);
                    m_Crossings.push_back({k, dr, dl});
                }
            }
        }
    }
    // holdingIsSafe() depends on this order: it drops crossings from the front, stops at the first
    // one too far ahead and takes the last one as the end of the danger.
    std::sort(m_Crossings.begin(), m_Crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.roadDistance < b.roadDistance; });
}

// A vehicle's handle reads null once its object is destroyed. The count compared in survey() can
// miss this if another vehicle has taken its place, and holdingIsSafe() dereferences the handles
// unchecked, so play() asks this first.
bool LevelBot::trafficGone() const {
    return std::any_of(m_Vehicles.begin(), m_Vehicles.end(),
                       [](const Vehicle& vehicle) { return vehicle.avatar.get() == nullptr; });
}

void LevelBot::watchSpeedUp() {
    Player* player = Player::Instance.get();
    if (player == nullptr) {
        return;
    }
    bool up = player->m_SpeedState == SpeedState::add;
    // Only the change into `add` matters. The starting speed comes from the previous frame, since
    // m_Speed may already have risen by now, so this has to run every frame and before
    // holdingIsSafe().
    if (up && !m_SpeedingUp) {
        m_SpeedUpStart = static_cast<float>(engine::Time::time());
        m_SpeedUpFrom = m_LastSpeed;
    }
    m_SpeedingUp = up;
    m_LastSpeed = player->m_Speed;
}

bool LevelBot::holdingIsSafe() const {
    Manager_Level* level = Manager_Level::live();
    Player* player = Player::Instance.get();
    if (level == nullptr || player == nullptr || m_Crossings.empty()) {
        return true;
    }
    // The first touch starts the race; the traffic stands still until then.
    if (Manager_Game* game = Manager_Game::live(); game != nullptr && game->prepareToStart) {
        return true;
    }
    float top = player->fastSpeed();
    float slow = player->slowSpeed();
    float rise = player->playerChangeFastSpeedTime();
    float p = player->m_DistanceTravelled;
    float v = player->m_Speed;
    // The car stands still through the loading wait, then speeds up from where it is.
    float still = player->wait() ? std::max(0.0f, level->m_WaitTime) : 0.0f;
    float from = v;
    float elapsed = 0.0f;
    // Already accelerating: carry on along the same curve from its recorded start. Starting again
    // from the present speed would predict a slower climb than the game's.
    if (m_SpeedingUp && still <= 0.0f) {
        from = m_SpeedUpFrom;
        elapsed = static_cast<float>(engine::Time::time()) - m_SpeedUpStart;
    }
    if (player->wait() && still <= 0.0f) {
        return true; // unloading at the delivery
    }

    struct Seen {
        float distance;
        float speed;
        float delay;
        float back; // flung off the road until then
    };
    // A working copy of the traffic, so the simulation can fling cars away without touching the
    // game's objects.
    std::vector<Seen> seen;
    seen.reserve(m_Vehicles.size());
    for (const Vehicle& vehicle : m_Vehicles) {
        float delay = 0.0f;
        if (auto* car = dynamic_cast<Enermy*>(vehicle.avatar.get())) {
            delay = std::max(0.0f, car->m_CurrentDelayTime);
        } else if (auto* train = dynamic_cast<EnermyTrain*>(vehicle.avatar.get())) {
            delay = std::max(0.0f, train->m_CurrentDelayTime);
        }
        float back = std::max(0.0f, vehicle.avatar->m_WaitToReStart);
        // A vehicle that was flung off first waits out `back` and then its own delay, so the two
        // add up before it moves.
        seen.push_back({vehicle.avatar->m_DistanceTravelled, vehicle.avatar->m_Speed, delay + back, back});
    }
    auto placeAt = [&seen](std::size_t k, float t) {
        const Seen& s = seen[k];
        // Constant speed once the delay is over: from 40 m at 10 m/s with a delay of 2 s, the
        // place is still 40 at t = 1.5 and 70 at t = 5.
        return s.distance + s.speed * std::max(0.0f, t - s.delay);
    };

    // Some 30 m beyond the last crossing there is nothing left to meet, so the simulation may end
    // before the horizon.
    float last = m_Crossings.back().roadDistance + 30.0f;
    std::size_t first = 0;
    for (float t = 0.0f; t < kHorizon && p < last; t += kStep) {
        // The player stands still but `t` goes on, so the traffic keeps moving; the acceleration
        // then begins from the slow speed.
        if (still > 0.0f) {
            still -= kStep;
            from = v = slow;
            elapsed = 0.0f;
            continue;
        }
        elapsed += kStep;
        v = outCirc(from, top, elapsed, rise);
        p += v * kStep;
        // Crossings well behind the player are dropped for the rest of the run. The 20 m margin is
        // deliberately wide, as the exact reach is tested below.
        while (first < m_Crossings.size() &&
               m_Crossings[first].roadDistance < p - m_PlayerHalfLength - 20.0f) {
            ++first;
        }
        for (std::size_t c = first; c < m_Crossings.size(); ++c) {
            const Crossing& crossing = m_Crossings[c];
            const Vehicle& vehicle = m_Vehicles[crossing.vehicle];
            // The paths are treated as crossing at right angles, so the player's length adds to
            // the vehicle's width. Half sizes of 2 and 1 give 2 + 1 + 0.5 + 1.5 = 5 m either side
            // of the crossing.
            float reachRoad = m_PlayerHalfLength + vehicle.halfWidth + 0.5f + kContactSlack;
            if (crossing.roadDistance > p + reachRoad) {
                break;
            }
            if (std::fabs(p - crossing.roadDistance) > reachRoad || t < seen[crossing.vehicle].back) {
                continue;
            }
            // How far the vehicle is past the crossing, negative while it is still coming. On a
            // loop of 100 m, place 195 and crossing 90 give 105, wrapped to 5.
            float s = wrapped(placeAt(crossing.vehicle, t) - crossing.loopDistance, vehicle.loopLength);
            float reachLoop = vehicle.halfLength + m_PlayerHalfWidth + 0.5f + kContactSlack;
            // A train blocks the crossing until its last wagon has cleared it: with a tail of 12
            // and a reach of 5, that is from -5 to 17. A car blocks it only from -5 to 5.
            bool over = vehicle.train ? (s >= -reachLoop && s <= vehicle.tail + reachLoop)
                                      : std::fabs(s) <= reachLoop;
            if (!over) {
                continue;
            }
            // A train can't be smashed, and a car only at full speed; anything else is a lost
            // collision, so holding is refused.
            if (vehicle.train || v < top) {
                return false;
            }
            // Smashed away: the player goes on slower and speeds up again; the car is off the road
            // for a while.
            from = v = slow + player->superEndSpeed();
            elapsed = 0.0f;
            Seen& flung = seen[crossing.vehicle];
            // The place has to be taken before the delay changes, because placeAt() reads it. The
            // car then waits at that spot until it is back on the road.
            flung.distance = placeAt(crossing.vehicle, t);
            flung.back = t + Enermy::kFlungSeconds;
            flung.delay = flung.back;
        }
    }
    return true;
}

void LevelBot::notePasses(float from, float to, Attempt& attempt) const {
    for (const Crossing& crossing : m_Crossings) {
        // The range leaves out `from` and includes `to`, so a crossing reached exactly at the end
        // of one frame is not counted again in the next.
        if (crossing.roadDistance <= from || crossing.roadDistance > to) {
            continue;
        }
        const Vehicle& vehicle = m_Vehicles[crossing.vehicle];
        Avatar* avatar = vehicle.avatar.get();
        if (avatar == nullptr || avatar->m_WaitToReStart > 0.0f) {
            continue; // smashed away, or still off the road from a smash before
        }
        // A standing vehicle has no arrival time, and the divisions below need a speed above zero.
        if (avatar->m_Speed <= 0.0f) {
            continue;
        }
        float s = wrapped(avatar->m_DistanceTravelled - crossing.loopDistance, vehicle.loopLength);
        // The gap is the time between the vehicle and the player at the crossing, measured from
        // path positions and not from body edges. At 12 m/s, s = -6 means it arrives 0.5 s later;
        // with a tail of 12, s = 18 means it left 0.5 s ago. In between, the gap is 0.
        float gap = 0.0f;
        if (s < 0.0f) {
            gap = -s / avatar->m_Speed;
        } else if (s > vehicle.tail) {
            gap = (s - vehicle.tail) / avatar->m_Speed;
        }
        if (!attempt.closestCall || gap < *attempt.closestCall) {
            attempt.closestCall = gap;
        }
    }
}

bool LevelBot::play(const RunFrame& runFrame, float frameTime, double seconds, engine::Vector2 point) {
    Attempt attempt;
    Manager_Level* level = Manager_Level::live();
    if (level == nullptr || frameTime <= 0.0f) {
        return false;
    }
    attempt.level = level->level();
    // Forgets the survey of an earlier attempt, since a new level's path could sit at the same
    // address with as many vehicles.
    m_SurveyedPath = nullptr;
    m_SpeedingUp = false;
    int frames = static_cast<int>(std::lround(seconds / static_cast<double>(frameTime)));
    double start = engine::Time::time();
    bool held = false;
    for (int i = 0; i < frames; ++i) {
        level = Manager_Level::live();
        Player* player = Player::Instance.get();
        if (level == nullptr || player == nullptr || level->finish()) {
            break;
        }
        if (trafficGone()) {
            m_SurveyedPath = nullptr;
        }
        survey();
        watchSpeedUp();
        bool hold = holdingIsSafe();
        // Input is sent only when the decision changes; between changes the touch simply stays
        // down or up.
        if (hold && !held) {
            engine::Input::pressAt(point);
        } else if (!hold && held) {
            engine::Input::releaseAt(point);
        }
        held = hold;
        float before = player->m_DistanceTravelled;
        // Remembers who was on the road before the frame, so a smash is counted once, when the
        // restart wait begins, and not in every frame it lasts.
        std::vector<bool> onRoad;
        for (const Vehicle& vehicle : m_Vehicles) {
            onRoad.push_back(vehicle.avatar && vehicle.avatar->m_WaitToReStart <= 0.0f);
        }
        runFrame();
        // The frame may have replaced the level or removed the player, and the distances from
        // before would then belong to another road.
        if (Player* after = Player::Instance.get(); after != nullptr && Manager_Level::live() == level) {
            for (std::size_t k = 0; k < m_Vehicles.size(); ++k) {
                Avatar* avatar = m_Vehicles[k].avatar.get();
                if (onRoad[k] && avatar != nullptr && avatar->m_WaitToReStart > 0.0f) {
                    ++attempt.smashed;
                }
            }
            notePasses(before, after->m_DistanceTravelled, attempt);
        }
    }
    // Lets go of the touch and runs one more frame so the game sees the release; otherwise it
    // would carry over into whatever comes next.
    if (held) {
        engine::Input::releaseAt(point);
        runFrame();
    }
    level = Manager_Level::live();
    attempt.outcome = level != nullptr ? outcomeWord(level->m_LevelFinishState) : "unFinish";
    // A count of float's maximum is not recorded as time left, so timeLeft stays empty.
    if (level != nullptr && level->m_CountTime < std::numeric_limits<float>::max()) {
        attempt.timeLeft = level->m_CountTime;
    }
    attempt.seconds = static_cast<float>(engine::Time::time() - start);
    m_Attempts.push_back(attempt);
    return true;
}

// Missing values are written as null and not left out, so every entry has the same keys.
// closestCall is null when no moving vehicle's crossing was passed.
nlohmann::json LevelBot::toJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Attempt& a : m_Attempts) {
        list.push_back(
            {{"level", a.level},
             {"outcome", a.outcome},
             {"timeLeft", a.timeLeft ? nlohmann::json(*a.timeLeft) : nlohmann::json(nullptr)},
             {"closestCall", a.closestCall ? nlohmann::json(*a.closestCall) : nlohmann::json(nullptr)},
             {"smashed", a.smashed},
             {"seconds", a.seconds}});
    }
    return list;
}

} // namespace roadlet::app
