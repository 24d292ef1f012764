// A creature's gender. Only the civilised races have one; saves hold its number.
#pragma once

enum class ActorGender { Unknown, Male, Female };

constexpr ActorGender lastValue(ActorGender) {
    return ActorGender::Female;
}
