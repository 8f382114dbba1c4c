#include "owned.h"

#include <gtest/gtest.h>

namespace toquelin {
namespace {

template <typename T>
concept Ownable = requires {
  typename Owned<T>;
};

// Owned<T> exists only where T's own release is known: g_object_unref on a boxed or plain
// structure would compile in C and corrupt memory at run time.
static_assert(Ownable<WebKitWebContext>);
static_assert(Ownable<GSimpleAction>);
static_assert(Ownable<GError>);
static_assert(Ownable<char>);
static_assert(!Ownable<SoupMessageHeaders>);
static_assert(!Ownable<GVariant>);
static_assert(!Ownable<WebKitFeatureList>);  // released only where its version gate allows
static_assert(!Ownable<int>);

TEST(Owned, DropsTheReferenceItHolds) {
  GSimpleAction* action = g_simple_action_new("essai", nullptr);
  gpointer watched = action;
  g_object_add_weak_pointer(G_OBJECT(action), &watched);
  {
    const Owned<GSimpleAction> owned(action);
    EXPECT_NE(watched, nullptr);
  }
  EXPECT_EQ(watched, nullptr);
}

}  // namespace
}  // namespace toquelin
