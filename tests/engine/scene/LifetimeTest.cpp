/*
 * Follows objects and components from waking to their end and checks the exact order of their
 * callbacks. Witnesses write each callback into the fixture's journal and then run the test's own
 * reaction, which may destroy, move or create objects in the middle of a frame. A test usually
 * builds a small tree, empties the journal with Take, runs frames and compares the lines.
 * Destruction is asked for at once but carried out at the end of the frame, so many checks come
 * only after a Step.
 */
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "support/fixtures/EngineTest.h"

namespace fk {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes each of its callbacks into a journal, then does what the test asks.
class Witness : public Component {
public:
    explicit Witness(Journal& journal) : journal(journal) {}

    std::function<void(std::string_view callback)> react;

private:
    // The line is written before the reaction runs, so whatever the reaction causes appears after
    // it in the journal.
    void Note(std::string_view callback) {
        journal.push_back(name() + " " + std::string(callback));
        if (react)
            react(callback);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    Journal& journal;
};

// The journal comes first, so that it outlives the engine that writes to it.
struct WithJournal {
    Journal journal;
};

// Bases are built in the order given here and taken down in reverse, so swapping the two would let
// the engine's last callbacks write to a journal that is gone.
class Lifetime : public WithJournal, public EngineTest {
protected:
    // Outside a template or a Wiring, the witness has already woken when this returns. A reaction
    // set afterwards hears of Start and later callbacks, but not of Awake or the first OnEnable.
    Witness& Add(GameObject& parent, std::string name) {
        return parent.CreateChild(std::move(name)).AddComponent<Witness>(journal);
    }

    // Hands over the lines so far and leaves an empty journal, so each check sees only what came
    // after the last.
    Journal Take() { return std::exchange(journal, {}); }
};

// "wired" comes before the first Awake: a template is built to its end before any part of it
// wakes, so an Awake can rely on the whole. The hidden part is switched off by then and hears
// nothing until it is activated, which wakes it at once, without waiting for a frame.
TEST_F(Lifetime, ATemplateWakesWholeAndItsInactivePartsWaitForActivation) {
    Ref<Witness> hidden;
    const Template<Witness> pair = [&](GameObject& parent) -> Witness& {
        Witness& top = Add(parent, "top");
        hidden = Add(top.gameObject(), "hidden");
        hidden->SetObjectActive(false);
        journal.emplace_back("wired");
        return top;
    };

    Instantiate(pair);
    Step();
    EXPECT_THAT(Take(), ElementsAre("wired", "top Awake", "top OnEnable", "top Start", "top Update", "top LateUpdate"));

    hidden->SetObjectActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden Awake", "hidden OnEnable"));
}

// The second Destroy must change nothing, so OnDisable and OnDestroy come once each. After its
// Update the doomed object gets no LateUpdate. Its child was detached in time, goes on with the
// frame and outlives it.
TEST_F(Lifetime, AnObjectDestroyedFromItsOwnUpdateLastsToTheEndOfTheFrame) {
    const Ref<Witness> doomed = Add(Root(), "doomed");
    const Ref<Witness> rescued = Add(doomed->gameObject(), "rescued");
    doomed->react = [&](std::string_view callback) {
        if (callback != "Update")
            return;
        doomed->gameObject().Destroy();
        doomed->gameObject().Destroy();
        rescued->gameObject().Detach();
    };
    Take();

    Step();

    EXPECT_THAT(Take(), ElementsAre("doomed Start", "rescued Start", "doomed Update", "rescued Update",
                                    "rescued LateUpdate", "doomed OnDisable", "doomed OnDestroy"));
    // A new object may take over the storage of the old one, and a Ref to the old one must still
    // read as empty.
    Add(Root(), "taker of the freed slots");
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(rescued);
}

// Update follows the order in which the witnesses started, whatever gaps the ended ones leave.
// Number 0 is destroyed right before the frame and is not updated any more. Number 2 returns to
// its old place when it is enabled again, not to the end.
TEST_F(Lifetime, WhatIsLeftAfterManyEndingsUpdatesInTheOrderItStarted) {
    const auto updatesOfAStep = [&] {
        // Drops lines left from earlier frames.
        Take();
        Step();
        Journal updates;
        // The space in front keeps out LateUpdate, which ends in the same letters.
        for (const std::string& line : Take())
            if (line.ends_with(" Update"))
                updates.push_back(line);
        return updates;
    };
    std::vector<Ref<Witness>> witnesses;
    for (int i = 0; i < 8; ++i)
        witnesses.push_back(&Add(Root(), std::to_string(i)));
    Step();
    for (const int i : {1, 4, 6})
        witnesses[i]->gameObject().Destroy();
    Step();
    witnesses[2]->SetEnabled(false);
    witnesses[0]->gameObject().Destroy();
    Add(Root(), "8");

    EXPECT_THAT(updatesOfAStep(), ElementsAre("3 Update", "5 Update", "7 Update", "8 Update"));
    witnesses[2]->SetEnabled(true);
    EXPECT_THAT(updatesOfAStep(), ElementsAre("2 Update", "3 Update", "5 Update", "7 Update", "8 Update"));
}

// Those that leave one parent together are taken out in one go, as one by one they would cost a walk each.
TEST_F(Lifetime, ManyLeavingOneParentTogetherLeaveTheOthersInTheirOrderAndPlace) {
    GameObject& crowd = Root().CreateChild("crowd");
    std::vector<Ref<GameObject>> members;
    for (int i = 0; i < 12; ++i)
        members.push_back(&crowd.CreateChild(std::to_string(i)));
    GameObject& inner = members[8]->CreateChild("inner");
    inner.CreateChild("innermost");
    // Out of order on purpose, with the first child and two neighbours among them, as those are
    // the places where closing the gaps can go wrong.
    for (const int i : {10, 0, 3, 4})
        members[i]->Destroy();
    // Here a child is destroyed before its parent, so both are waiting for their end when the
    // frame closes. Number 6, in contrast, stays and only loses its child.
    inner.Destroy();
    members[8]->Destroy();
    members[6]->CreateChild("left alone").Destroy();
    Step();

    std::vector<std::string> names;
    for (const auto& member : crowd.Children()) {
        names.push_back(member->name);
        EXPECT_TRUE(member->Children().empty()) << member->name;
    }
    EXPECT_THAT(names, ElementsAre("1", "2", "5", "6", "7", "9", "11"));
    // Moving the parent shows that those who stayed are still tied to it after the list has closed
    // up.
    crowd.transform().SetLocalPosition({3, 0, 0});
    for (const auto& member : crowd.Children())
        EXPECT_EQ(member->transform().Position(), Vec3(3, 0, 0)) << member->name;
}

// Using an empty Ref throws, which the frame has to catch around each callback. The faulty witness
// was added first, so the sound one gets its Update only if the frame carries on after the error.
TEST_F(Lifetime, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    const Ref<Witness> missing;
    Add(Root(), "faulty").react = [&](std::string_view callback) {
        if (callback == "Update")
            missing->SetEnabled(false);
    };
    Add(Root(), "sound");

    Step();

    EXPECT_EQ(errors.Take("Null reference"), 1);
    EXPECT_THAT(journal, testing::Contains("sound Update"));
}

// The survivor sits below an object that goes with its scene, so keeping it must also take it out
// from under that parent. A load asked for with LoadSceneAsync is not done after the first frame
// but after the second. An unknown scene name throws straight away.
TEST_F(Lifetime, ASceneChangeSparesOnlySurvivors) {
    Ref<Witness> survivor;
    Ref<Witness> local;
    const auto first = [&](GameObject& root) {
        local = Add(root, "local");
        survivor = Add(local->gameObject(), "survivor");
        survivor->gameObject().KeepAcrossScenes();
    };
    Restart({{"First", first}, {"Second", [&](GameObject& root) { Add(root, "new"); }}});

    const SceneLoad load = World::Current().LoadSceneAsync("Second");
    Step();
    EXPECT_FALSE(load.IsDone());
    Step();

    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(survivor && FindObject("new"));
    EXPECT_FALSE(local);
    EXPECT_THROW(World::Current().LoadScene("Third"), std::out_of_range);
}

// The first listener removes the second while the event is being raised, and the second must then
// not be called in that same raise. The third is gone because its owner was destroyed a frame
// earlier. Only the 7 is heard.
TEST_F(Lifetime, ASubscriptionEndsWithItsOwnerOrWhenRemovedDuringARaise) {
    Event<int> event;
    std::vector<int> heard;
    GameObject& remover = Root().CreateChild("remover");
    GameObject& removed = Root().CreateChild("removed");
    GameObject& destroyed = Root().CreateChild("destroyed");
    event.Add(remover, [&](int value) {
        heard.push_back(value);
        event.Remove(removed);
    });
    event.Add(removed, [&](int) { heard.push_back(-1); });
    event.Add(destroyed, [&](int) { heard.push_back(-2); });
    destroyed.Destroy();
    Step();

    event.Invoke(7);

    EXPECT_THAT(heard, ElementsAre(7));
}

// The reaction makes trouble while things are being taken down: on OnDisable a child leaves the
// dying object, and on OnDestroy a new object appears below the root. Both must still come to a
// proper end, with a change of scene as well as with the end of the engine.
TEST_F(Lifetime, WhatAnEndingSceneOrEngineLeavesBehindGoesWithIt) {
    const auto leaveLitter = [this] {
        Witness& leaver = Add(Root(), "leaver");
        // The child is made here, together with the reaction, and not when the reaction runs.
        leaver.react = [this, &effect = Add(leaver.gameObject(), "detached")](std::string_view callback) {
            if (callback == "OnDisable")
                effect.gameObject().Detach();
            if (callback == "OnDestroy")
                Add(Root(), "spawned");
        };
    };
    const auto bothEnd = testing::IsSupersetOf({"detached OnDestroy", "spawned OnDisable", "spawned OnDestroy"});
    Restart({{"Empty", [](GameObject&) {}}});

    leaveLitter();
    World::Current().LoadScene("Empty");
    Step();
    EXPECT_THAT(Take(), bothEnd);

    leaveLitter();
    Restart();
    EXPECT_THAT(Take(), bothEnd);
}

// While it hears of its end, the first child detaches itself, switches itself and its parent on
// again, and moves an outsider below the dying parent. None of this brings an OnEnable. The
// outsider ends along with the parent it has joined, after the second child, which was there
// before it.
TEST_F(Lifetime, NothingBringsBackAnObjectThatHeardOfItsEnd) {
    GameObject& parent = Root().CreateChild("parent");
    const Ref<Witness> first = Add(parent, "first");
    Add(parent, "second");
    Witness& outsider = Add(Root(), "outsider");
    first->react = [&](std::string_view callback) {
        if (callback != "OnDestroy")
            return;
        first->gameObject().Detach();
        first->SetObjectActive(true);
        parent.SetActive(true);
        outsider.gameObject().SetParent(parent);
    };
    Take();

    parent.Destroy();
    // Only the end of the frame is run, so no Start or Update lines mix with the endings.
    World::Current().EndFrame();

    EXPECT_THAT(Take(), ElementsAre("first OnDisable", "second OnDisable", "first OnDestroy", "outsider OnDisable",
                                    "second OnDestroy", "outsider OnDestroy"));
    EXPECT_FALSE(first);
}

// The child's parent is already marked for destruction when the frame begins, and the rescue comes
// only in another object's Update. The second frame gives the child a full turn after that, in
// which a missed Start has to be made up for.
TEST_F(Lifetime, ANewChildRescuedLateInTheFrameStillStarts) {
    GameObject& parent = Root().CreateChild("parent");
    Witness& child = Add(parent, "child");
    parent.Destroy();
    Add(Root(), "rescuer").react = [&](std::string_view callback) {
        if (callback == "Update")
            child.gameObject().Detach();
    };

    Step(2);

    EXPECT_THAT(journal, testing::IsSupersetOf({"child Start", "child Update"}));
}

// Enabling a component from within its own Awake must not call OnEnable in between, or it would
// run on something half set up.
TEST_F(Lifetime, OnEnableWaitsForTheEndOfAwake) {
    {
        // Holds back waking until the end of this block, so that the reaction is in place before
        // Awake comes.
        const World::Wiring wiring;
        Witness& eager = Add(Root(), "eager");
        eager.react = [&](std::string_view callback) {
            if (callback != "Awake")
                return;
            eager.SetEnabled(true);
            journal.emplace_back("set up");
        };
    }
    EXPECT_THAT(Take(), ElementsAre("eager Awake", "set up", "eager OnEnable"));
}

// A parent keeps whether its first children are active, so that walks skip the hidden ones without reading them.
TEST_F(Lifetime, WhatAParentKeepsOfItsChildrensActivityAgreesWithThemThroughEveryChange) {
    // Builds the expected bits by reading the children: bit i is set when child i is active, so
    // active, hidden, active gives 1 + 4 = 5. Children past activityKept have no bit.
    const auto kept = [](const GameObject& parent) {
        unsigned active = 0;
        for (std::size_t i = 0; i < std::min(parent.Children().size(), GameObject::activityKept); ++i)
            active |= static_cast<unsigned>(parent.Children()[i]->IsActiveSelf()) << i;
        return active;
    };
    const auto within = [](const GameObject* object, const GameObject& ancestor) {
        for (; object; object = object->Parent())
            if (object == &ancestor)
                return true;
        return false;
    };
    Random dice(11);
    std::vector<Ref<GameObject>> objects;
    for (int round = 0; round < 3000; ++round) {
        // Objects that ended in the last Step leave empty Refs, which must go before one is picked
        // and used.
        std::erase_if(objects, [](const Ref<GameObject>& object) { return !object; });
        // The first few get crowded, past what is kept.
        const std::size_t pick =
            dice.Value() < 0.3f ? dice.Index(std::min<std::size_t>(objects.size(), 3)) : dice.Index(objects.size() + 1);
        // The index one past the end stands for the root, which keeps the tree growing from the
        // top as well. The root is only given new children, as the other changes are not for it.
        GameObject& object = pick < objects.size() ? *objects[pick] : Root();
        GameObject& other = objects.empty() ? Root() : *dice.Pick(objects);
        switch (&object == &Root() ? 0 : dice.Range(0, 7)) {
        case 0:
        case 1: {
            Witness& witness = Add(object, "child");
            // Those that hear of their end are no longer active, and their parents know it.
            witness.react = [&](std::string_view callback) {
                if (callback == "OnDestroy")
                    EXPECT_EQ(witness.gameObject().Parent()->FirstChildrenActive(),
                              kept(*witness.gameObject().Parent()));
            };
            objects.push_back(&witness.gameObject());
            objects.back()->SetActive(dice.Value() < 0.5f);
            break;
        }
        case 2: object.SetActive(!object.IsActiveSelf()); break;
        case 3:
            // Also true when both are the same object, so this keeps an object from being hung
            // below itself or its own descendants.
            if (!within(&other, object))
                object.SetParent(other);
            break;
        case 4: object.SetAsLastSibling(); break;
        case 5: object.Detach(); break;
        case 6:
            if (dice.Value() < 0.3f)
                object.Destroy();
            break;
        }
        // Frames end only every 40 rounds, so destroyed objects stay in the tree for a while and
        // go through further changes before they end. Take keeps the journal from growing.
        if (round % 40 == 39) {
            Step();
            Take();
        }
        // Checked after every single change and for every parent, so a failure names the round
        // that caused it.
        ASSERT_EQ(Root().FirstChildrenActive(), kept(Root())) << round;
        for (const Ref<GameObject>& each : objects)
            if (each)
                ASSERT_EQ(each->FirstChildrenActive(), kept(*each)) << round << " " << each->Children().size();
    }
}

} // namespace
} // namespace fk
