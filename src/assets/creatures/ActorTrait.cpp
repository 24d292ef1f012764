/*
 * Fills the trait library and scores what a creature with one set of traits makes of another.
 * `opposites` is empty until `init` resolves it, which has to wait for the whole table because a
 * row may name a later one.
 */
#include "assets/creatures/ActorTrait.h"

constexpr float INHERIT_PER_BIRTH = 10;

void ActorTraitLibrary::init() {
    defineTraits();
    resolveOpposites();
}

ActorTrait& ActorTraitLibrary::add(ActorTrait pTrait) {
    pTrait.kind = static_cast<Trait>(list.size());
    // A `birth` of 1.5 gives 15; `NEVER`, being -1, is left alone.
    if (pTrait.inherit == 0) pTrait.inherit = pTrait.birth * INHERIT_PER_BIRTH;
    return AssetLibrary::add(std::move(pTrait));
}

void ActorTraitLibrary::resolveOpposites() {
    for (ActorTrait* trait : list) {
        for (const std::string& opposite : trait->oppositeArr) {
            if (const ActorTrait* other = get(opposite)) trait->opposites.add(other->kind);
        }
    }
}

int ActorTraitLibrary::checkTraitsMod(TraitSet pMain, TraitSet pTarget) const {
    int opinion = 0;
    for (const ActorTrait* trait : list) {
        if (!pMain.has(trait->kind)) continue;
        if (pTarget.has(trait->kind)) opinion += trait->sameTraitMod;
        opinion += trait->oppositeTraitMod * pTarget.countShared(trait->opposites);
    }
    return opinion;
}
