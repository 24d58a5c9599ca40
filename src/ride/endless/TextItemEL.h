#pragma once
#include "ride/endless/ItemEndless.h"

// A letter of the current word. parText's children are the tiles of the twenty letters, in the
// word catalogue's letter order; the one shown is the letter this pick-up carries.
class TextItemEL : public engine::ComponentOf<TextItemEL, ItemEndless> {
 public:
  engine::Ref<engine::GameObject> parText;

  void Refs(engine::RefVisitor& visit) override;
  void OnCollide(engine::GameObject* bikeObject) override;

  // Shows the tile of the letter at that position of the letter list.
  void ShowLetter(int index);
  // The position of the letter shown; -1 when none.
  int letterShown() const { return letter_; }

 protected:
  void OnReturned() override;

 private:
  int letter_ = -1;
};
