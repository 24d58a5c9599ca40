/*
 * Shows one letter tile and, when taken, advances the LetterManager before returning; OnReturned
 * also clears isSpawn when the item leaves the road untaken.
 */
#include "ride/endless/TextItemEL.h"

#include "engine/core/GameObject.h"
#include "ride/endless/LetterManager.h"

void TextItemEL::Refs(engine::RefVisitor& visit) {
  ItemEndless::Refs(visit);
  visit(parText);
}

void TextItemEL::ShowLetter(int index) {
  letter_ = index;
  engine::GameObject* tiles = parText.Get();
  if (!tiles) return;
  // An index outside the children, such as -1, hides every tile.
  for (size_t i = 0; i < tiles->childCount(); ++i) tiles->GetChild(i)->SetActive(static_cast<int>(i) == index);
}

void TextItemEL::OnCollide(engine::GameObject* /*bikeObject*/) {
  if (LetterManager* letters = LetterManager::Instance()) letters->CollectLetter();
  ReturnToPool();
}

void TextItemEL::OnReturned() {
  if (LetterManager* letters = LetterManager::Instance()) letters->isSpawn = false;
}
