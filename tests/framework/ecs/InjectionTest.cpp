/*
 * Checks how services registered for a world reach the fields of its systems, and which mistakes
 * raise std::logic_error. Most tests run a whole start-up through TestInstaller: the inject
 * callback registers services, the setup callback then builds the system groups, and Enable drives
 * both. The others call ZelvoInject directly on a bare World. Services are locals of each test and
 * are registered by address, so the registry is emptied when a test ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InstallerFixture.h"
#include "framework/ecs/ZelvoInject.h"

using engine::ecs::World;
using Zelvo::Ecs::Injectable;
using Zelvo::Ecs::Injector;
using Zelvo::Ecs::Query;
using Zelvo::Ecs::ZelvoInject;

namespace {
struct IAds : Injectable {
    virtual int Kind() const = 0;
};
struct RealAds : IAds {
    int Kind() const override { return 1; }
};
struct OtherAds : IAds {
    int Kind() const override { return 2; }
};
struct DataStore : Injectable {};
struct Position {
    float x = 0;
};
struct Tag {};

// Mixes the field kinds that injection has to tell apart: an interface, concrete services, the
// common base, a plain int that is never handed to the Injector, and queries in both an empty and
// a prepared state.
struct Needy : Zelvo::Ecs::UpdateSystem {
    IAds* _ads = nullptr;
    DataStore* _data = nullptr;
    RealAds* _exact = nullptr;
    Injectable* _anything = nullptr;
    int _count = 42;
    Query<Position> _fresh;
    Query<Position> _preset;
    Query<Tag> _tagged;
    bool awakeSawServices = false;

    // The Without<Tag> filter acts as a marker: if injection replaced this query with a fresh one,
    // the exclusion would be gone and the test would notice.
    explicit Needy(engine::ecs::World& w) : _preset(w) { _preset.Without<Tag>(); }
    void Inject(Injector& in) override {
        in(_ads);
        in(_data);
        in(_exact);
        in(_anything);
        in(_fresh);
        in(_preset);
        in(_tagged);
    }
    // Records what is already in place when OnAwake runs, since a check made after the frame could
    // not tell whether injection came before or after it.
    void OnAwake() override { awakeSawServices = _ads && _fresh.IsBuilt(); }
    void OnUpdate(float) override {}
};

// Names its field, as the game's systems do.
struct Lonely : Zelvo::Ecs::UpdateSystem {
    DataStore* _dataStore = nullptr;
    RealAds* _ads = nullptr;
    void Inject(Injector& in) override {
        // The fields go in under their own names, and _ads goes first. With only a RealAds
        // registered, _ads can be filled and _dataStore is the one left null.
        in("_ads", _ads);
        in("_dataStore", _dataStore);
    }
    void OnUpdate(float) override {}
};

struct Injection : ::testing::Test {
    void TearDown() override { ZelvoInject::Clear(); }
};
}  // namespace

TEST_F(Injection, FieldsGetTheFirstAssignableServiceAndEmptyQueries) {
    DataStore data;
    RealAds real;
    OtherAds other;
    test::TestInstaller installer;
    Needy* needy = nullptr;
    installer.inject = [&] {
        installer.AddInjection(&data);
        installer.AddInjection(&real);
        installer.AddInjection(&other);
    };
    installer.setup = [&](World& w) {
        auto g = w.CreateSystemsGroup();
        // The group owns the system. Moving the group's pointer into the world does not move the
        // system, so this address stays good for the checks below.
        needy = &g->Add<Needy>(w);
        w.AddSystemsGroup(0, std::move(g));
    };
    installer.Enable();
    // Registration order is data, real, other. DataStore is not an IAds, so real is the first
    // match, and other, which would fit too, comes too late.
    EXPECT_EQ(needy->_ads, &real) << "first registered service assignable to the interface";
    EXPECT_EQ(needy->_exact, &real);
    EXPECT_EQ(needy->_data, &data);
    EXPECT_EQ(needy->_anything, &data) << "the most general field gets the first service";
    EXPECT_EQ(needy->_count, 42) << "other fields are untouched";
    EXPECT_TRUE(needy->_fresh.IsBuilt());
    EXPECT_EQ(needy->_fresh.World(), installer.World());
    EXPECT_TRUE(needy->_preset.FilterBuilder().exclude.any()) << "a query set in the constructor is kept";
    installer.Step();
    // Awakening happens in the first Step and not in Enable, so this flag can only be checked
    // here.
    EXPECT_TRUE(needy->awakeSawServices);
}

TEST_F(Injection, RegistryErrors) {
    World world;
    World empty;
    RealAds a, b;
    ZelvoInject::AddInjection(&a, world);
    // b is a different object from a, so the clash comes from the type and not from the address.
    EXPECT_THROW(ZelvoInject::AddInjection(&b, world), std::logic_error) << "same run-time type twice";
    EXPECT_EQ(&ZelvoInject::GetInjection<RealAds>(world), &a);
    // Stricter than field injection, where an IAds* field does accept a RealAds.
    EXPECT_THROW(ZelvoInject::GetInjection<IAds>(world), std::logic_error) << "lookup is by exact type";
    EXPECT_THROW(ZelvoInject::GetInjection<OtherAds>(world), std::logic_error);
    EXPECT_THROW(ZelvoInject::GetInjection<RealAds>(empty), std::logic_error) << "world without a registry";
    EXPECT_THROW(ZelvoInject::GetWorldInjections(empty), std::logic_error);
    ZelvoInject::RemoveWorldInjections(world);
    ZelvoInject::RemoveWorldInjections(world);  // no effect the second time
    EXPECT_THROW(ZelvoInject::GetInjection<RealAds>(world), std::logic_error);
}

TEST_F(Injection, ADuplicateServiceStopsTheStartUpThere) {
    RealAds a, b;
    test::TestInstaller installer;
    bool systemsCreated = false;
    installer.inject = [&] {
        installer.AddInjection(&a);
        installer.AddInjection(&b);
    };
    installer.setup = [&](World&) { systemsCreated = true; };
    EXPECT_THROW(installer.Enable(), std::logic_error);
    EXPECT_FALSE(systemsCreated);
}

TEST_F(Injection, AServiceFieldNothingFillsStopsTheStartUpNamingTheSystemAndTheField) {
    RealAds real;
    test::TestInstaller installer;
    installer.inject = [&] { installer.AddInjection(&real); };
    installer.setup = [&](World& w) {
        auto g = w.CreateSystemsGroup();
        g->Add<Lonely>();
        w.AddSystemsGroup(0, std::move(g));
    };
    try {
        installer.Enable();
        ADD_FAILURE() << "the start-up went on without a DataStore";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Lonely"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("_dataStore"));
        // The match is case-sensitive, so "_dataStore" in the message does not satisfy this check;
        // the type has to be named as well.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("DataStore"));
    }

    // A field the system filled itself needs no service.
    DataStore own;
    Lonely prefilled;
    prefilled._dataStore = &own;
    World world;
    ZelvoInject::AddInjection(&real, world);
    // No group takes this system in, so its world is set by hand before injecting.
    prefilled.World = &world;
    ZelvoInject::SystemInject(prefilled, ZelvoInject::GetWorldInjections(world));
    // No DataStore is registered here, yet nothing throws because the pointer was already set,
    // while the null _ads is still filled.
    EXPECT_EQ(prefilled._dataStore, &own);
    EXPECT_EQ(prefilled._ads, &real);
}
