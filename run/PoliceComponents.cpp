/*
 * Ties each police chase component type to the text name it is registered under. The types share
 * nothing here and are simply registered one after another.
 */
#include "run/PoliceComponents.h"

#include "platform/ComponentRegistry.h"
#include "run/BackSlidingCop.h"
#include "run/BarrierAnimation.h"
#include "run/CopChase.h"
#include "run/CopChaseStartingBlockade.h"
#include "run/FollowingCop.h"
#include "run/FrontSlidingCop.h"
#include "run/PoliceBlockade.h"
#include "run/RedLane.h"
#include "run/SpikesAnimation.h"

void RegisterPoliceComponents() {
    using engine::ComponentRegistry;
    // The string is the lookup key, so renaming a class must leave it alone unless the scene data
    // changes too. A new chase component needs its own entry here.
    ComponentRegistry::Register<CopChase>("CopChase");
    ComponentRegistry::Register<FollowingCop>("FollowingCop");
    ComponentRegistry::Register<BackSlidingCop>("BackSlidingCop");
    ComponentRegistry::Register<FrontSlidingCop>("FrontSlidingCop");
    ComponentRegistry::Register<PoliceBlockade>("PoliceBlockade");
    ComponentRegistry::Register<CopChaseStartingBlockade>("CopChaseStartingBlockade");
    ComponentRegistry::Register<RedLane>("RedLane");
    ComponentRegistry::Register<SpikesAnimation>("SpikesAnimation");
    ComponentRegistry::Register<BarrierAnimation>("BarrierAnimation");
}
