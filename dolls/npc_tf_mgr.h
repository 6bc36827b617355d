/*
 * Keeps one set of references to parts of a doll so that other code need not search its hierarchy.
 * The references are plain public fields, filled by name through the visitor. Three of them are
 * also served as raw pointers through the INpcTFMgr interface, for callers that know only that
 * interface.
 */
#pragma once
// The doll's transform references, set in its object template: where its hair, suit, shoes, face
// anchors and masks are.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"

class NpcTFMgr : public engine::Behaviour, public Sandbox::INpcTFMgr {
 public:
  engine::Ref<engine::Transform> hairTF;
  engine::Ref<engine::Transform> hairroll;
  engine::Ref<engine::Transform> suit;
  engine::Ref<engine::Transform> shoes;
  engine::Ref<engine::Transform> mouthX;
  engine::Ref<engine::Transform> allItems;
  engine::Ref<engine::Transform> beChildPar;
  engine::Ref<engine::Transform> particleHair;
  engine::Ref<engine::Transform> particleCloth;
  engine::Ref<engine::Transform> bubble;
  engine::Ref<engine::Transform> headWearTf;
  engine::Ref<engine::Transform> spriteMaskTf;
  engine::Ref<engine::Transform> adultMouthTf;
  // The trailing underscore keeps the field apart from the accessor of the same name, since a
  // class cannot give both one name.
  engine::Ref<engine::Transform> facePaintingTf_;
  engine::Ref<engine::Transform> faceLiquidTf_;
  engine::Ref<engine::Transform> eyesMaskTf;
  engine::Ref<engine::Transform> faceWearTf;
  engine::Ref<engine::Transform> faciaMaskTf;
  engine::Ref<engine::Transform> wingsTf;

  engine::Transform* facePaintingTf() const override { return facePaintingTf_.Get(); }
  engine::Transform* faceLiquidTf() const override { return faceLiquidTf_.Get(); }
  engine::Transform* beChildParTf() const override { return beChildPar.Get(); }

  // Each string is the key the visitor sees, independent of the member's name: facePaintingTf_
  // goes under "facePaintingTf". Renaming a member is harmless here, but changing a key changes
  // what the visitor looks up.
  template <class V>
  void VisitFields(V& v) {
    v("hairTF", hairTF);
    v("hairroll", hairroll);
    v("suit", suit);
    v("shoes", shoes);
    v("mouthX", mouthX);
    v("allItems", allItems);
    v("beChildPar", beChildPar);
    v("particleHair", particleHair);
    v("particleCloth", particleCloth);
    v("bubble", bubble);
    v("headWearTf", headWearTf);
    v("spriteMaskTf", spriteMaskTf);
    v("adultMouthTf", adultMouthTf);
    v("facePaintingTf", facePaintingTf_);
    v("faceLiquidTf", faceLiquidTf_);
    v("eyesMaskTf", eyesMaskTf);
    v("faceWearTf", faceWearTf);
    v("faciaMaskTf", faciaMaskTf);
    v("wingsTf", wingsTf);
  }
};
