// Events sent through the display tree. An event is dispatched from a target;
// listeners on the target run first, then, when the event bubbles, listeners on
// each ancestor, nearest first, up to the stage's root clip.
#pragma once

#include <any>
#include <string>

#include "platform/Geometry.h"

namespace platform {

class DisplayObject;

enum class Bubbles { No, Yes };

// The names of the events that the platform itself sends.
namespace EventType {
inline constexpr const char* Press = "press";          // pointer down over the target; bubbles
inline constexpr const char* Release = "release";      // pointer up over the target; bubbles
inline constexpr const char* Click = "click";          // press and release on the same target; bubbles
inline constexpr const char* Move = "move";            // pointer moved over the target; bubbles
inline constexpr const char* Leave = "leave";          // pointer left the object and all its children; does not bubble
inline constexpr const char* Enter = "enter";          // pointer came over the object or a child; does not bubble
inline constexpr const char* FrameTick = "frameTick";  // once per frame tick to every listener on the stage
inline constexpr const char* AddedToStage = "addedToStage";          // the object joined the stage tree
inline constexpr const char* RemovedFromStage = "removedFromStage";  // the object is leaving the stage tree
inline constexpr const char* SoundComplete = "soundComplete";
}  // namespace EventType

class Event {
public:
    explicit Event(std::string type, Bubbles bubbles = Bubbles::No) : type(std::move(type)), bubbles(bubbles) {}
    virtual ~Event() = default;

    const std::string& Type() const { return type; }
    bool DoesBubble() const { return bubbles == Bubbles::Yes; }
    // The object the event was sent from.
    DisplayObject* Target() const { return target; }
    // The object whose listener is running now.
    DisplayObject* CurrentTarget() const { return currentTarget; }
    void StopPropagation() { stopped = true; }
    bool IsStopped() const { return stopped; }

private:
    friend class DisplayObject;
    std::string type;
    Bubbles bubbles;
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    bool stopped = false;
};

// An event that carries one parameter object, offered read-only.
class DataEvent : public Event {
public:
    DataEvent(std::string type, std::any param, Bubbles bubbles = Bubbles::No)
        : Event(std::move(type), bubbles), param(std::move(param)) {}
    const std::any& Param() const { return param; }

private:
    std::any param;
};

// Pointer notices carry the pointer position on the stage.
class PointerEvent : public Event {
public:
    PointerEvent(std::string type, Point stagePoint, Bubbles bubbles)
        : Event(std::move(type), bubbles), stagePoint(stagePoint) {}
    Point StagePoint() const { return stagePoint; }

private:
    Point stagePoint;
};

}  // namespace platform
