/*
 * Raises each save problem on the data manager's action and checks that the toast comes up with
 * the matching text. SetUp adds both screens before Build, because Build wakes the manager that
 * lists them, and adds UIInit to the root only afterwards.
 */
#include "StartUpFixture.h"
#include "core/ui/UIToast.h"
#include "engine/ui/Text.h"
#include "screens/UIInit.h"
#include "screens/UILoading.h"

namespace {

using Orvane::SaveProblem;

// The start-up screens tell the player, in a toast, why progress is not reaching the disk.
class SaveProblemToastTest : public StartUpFixture {
 protected:
  void SetUp() override {
    AddScreen<Orvane::UILoading>("UILoading");
    toast = AddScreen<Orvane::UIToast>("UIToast", [](Orvane::UIToast& screen) {
      screen.message = engine::UiObject::Create("Message", screen.gameObject())->AddComponent<engine::Text>();
    });
    Build();
    root->AddComponent<Orvane::UIInit>();
    Settle();
  }

  Orvane::UIToast* toast = nullptr;
};

TEST_F(SaveProblemToastTest, EachCauseHasItsOwnMessage) {
  const std::pair<SaveProblem, const char*> cases[] = {
      {SaveProblem::DiskFull, "The disk is full"},
      {SaveProblem::FolderNotWritable, "The data folder cannot be written"},
      {SaveProblem::WriteFailed, "could not be saved"},
      {SaveProblem::SavingOff, "this session will not be saved"},
  };
  for (const auto& [problem, message] : cases) {
    SCOPED_TRACE(message);
    data->SaveProblemAction.Raise(problem);
    Settle();
    // The toast of the case before may still be up here, so after the first pass this check alone
    // proves little; the text is what tells the causes apart.
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_NE(toast->message->text.find(message), std::string::npos) << toast->message->text;
  }
}

}  // namespace
