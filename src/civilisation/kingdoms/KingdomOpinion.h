// What one civilisation thinks of another, reason by reason. Below zero it is minded to go to war.
#pragma once

class Kingdom;

struct KingdomOpinion {
    /// As things stand now.
    static KingdomOpinion calculate(const Kingdom& pMain, const Kingdom& pTarget);

    int _opinion_is_supreme = 0;
    int _opinion_power = 0;
    int _opinion_king = 0;
    int _opinion_traits = 0;
    int _opinion_zones = 0;
    int _opinion_same_wars = 0;
    int _opinion_distance = 0;
    int _opinion_race = 0;
    /// Of a kingdom that is no ally, this is the whole opinion.
    int _in_war = 0;
    int _opinion_total = 0;
};
