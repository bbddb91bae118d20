// A steady physics step with drifting cars makes no heap allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "car_fixture.h"

namespace {
std::atomic<long> gStepAllocations{0};
const engine::TimeState* gWatched = nullptr;  // counts only inside this application's physics steps
}  // namespace

// Replaces the global allocator for this test program; it pairs malloc with free on purpose. The address sanitizer
// brings its own allocator, so there the count is not taken.
#ifndef __SANITIZE_ADDRESS__
#define ZARVO_COUNT_ALLOCATIONS 1
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (gWatched && gWatched->inFixedStep) gStepAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

TEST(Allocation, ASteadyStepAllocatesNothing) {
#ifndef ZARVO_COUNT_ALLOCATIONS
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  car_testing::CarWorld world;
  world.AddGround(1000, 1000);
  std::vector<VehiclePhysics*> cars;
  for (int i = 0; i < 3; ++i) cars.push_back(&world.SpawnCar(0, {static_cast<float>(i) * 150 - 150, 0.6F, 0}));
  world.Run(1);
  for (VehiclePhysics* car : cars) car->inputs.SetThrottleInput(1);
  world.Run(3);
  for (VehiclePhysics* car : cars) car->inputs.SetSteerInput(1);
  world.Run(4);  // marks, smoke and squeal are all going now

  gStepAllocations = 0;
  gWatched = &world.app().time();
  world.Run(5);
  gWatched = nullptr;
  std::printf("heap allocations in 250 steps with three drifting cars: %ld\n", gStepAllocations.load());
  EXPECT_EQ(gStepAllocations.load(), 0);
  EXPECT_TRUE(cars[0]->IsDriftingNow()) << "the cars were meant to be sliding";
}
