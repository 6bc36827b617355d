/*
 * Builds a SkeletonData from a JSON document in one pass, section by section. The order matters,
 * because names are resolved to indices or pointers as they are met: bones, then slots,
 * constraints, skins, linked meshes, events and finally animations. The small helpers at the top
 * read optional members and fall back to defaults, while a broken reference or shape ends the read
 * through fail, which logs the reason and yields nullptr. A partly built skeleton is therefore
 * never returned.
 */
#include "engine/skeleton/skeleton_json.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "SkeletonJson";

// A member that is missing or of the wrong type gives the fallback and no error; Text and Flag
// follow the same rule.
float Num(const Json& j, const char* name, float fallback) {
  auto it = j.find(name);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Text(const Json& j, const char* name, std::string fallback = {}) {
  auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Flag(const Json& j, const char* name, bool fallback) {
  auto it = j.find(name);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// "rrggbbaa" (or "rrggbb") hex; white for anything else.
Color HexColor(const Json& j, const char* name) {
  const std::string hex = Text(j, name);
  if (hex.size() != 8 && hex.size() != 6) return Color::White();
  auto channel = [&](size_t at) {
    // Two hex digits make one channel: in "ff800040" the green part "80" is 128 / 255, about 0.5,
    // and the alpha part "40" is 64 / 255, about 0.25.
    return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f};
}

// A missing or unrecognised curve leaves KeyCurve as constructed.
KeyCurve Curve(const Json& key) {
  KeyCurve c;
  auto it = key.find("curve");
  if (it == key.end()) return c;
  if (it->is_string() && it->get<std::string>() == "stepped") {
    c.kind = KeyCurve::Kind::Stepped;
  } else if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) {
               return v.is_number();
             })) {
    c.kind = KeyCurve::Kind::Bezier;
    // The x values are held to 0..1 so that time along the curve never runs backwards and each
    // moment has one value. The y values stay free, so a curve may overshoot its keys.
    c.cx1 = std::clamp((*it)[0].get<float>(), 0.0f, 1.0f);
    c.cy1 = (*it)[1].get<float>();
    c.cx2 = std::clamp((*it)[2].get<float>(), 0.0f, 1.0f);
    c.cy2 = (*it)[3].get<float>();
  }
  return c;
}

std::vector<float> Floats(const Json& j, const char* name, float scale = 1.0f) {
  std::vector<float> out;
  auto it = j.find(name);
  if (it == j.end() || !it->is_array()) return out;
  // An entry that isn't a number becomes 0 instead of being dropped, so the entries after it keep
  // their places.
  for (const Json& v : *it) out.push_back(v.is_number() ? v.get<float>() * scale : 0.0f);
  return out;
}

std::vector<int> Ints(const Json& j, const char* name) {
  std::vector<int> out;
  auto it = j.find(name);
  if (it == j.end() || !it->is_array()) return out;
  // -1 is no valid index, so the range check on triangles rejects an entry that isn't a number.
  for (const Json& v : *it) out.push_back(v.is_number() ? v.get<int>() : -1);
  return out;
}

// Returns a reference, so the JSON passed in must outlive its use. A missing member gives a shared
// null value, which loops as an empty list; that is why the sections below need no check for
// presence.
const Json& Member(const Json& j, const char* name) {
  static const Json kNull;
  auto it = j.find(name);
  return it == j.end() ? kNull : *it;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(const Json& document, std::string_view name) {
  error_.clear();
  auto data = std::make_shared<SkeletonData>();
  data->name = name;
  // Returns a null pointer of Read's own return type, so a check can log, record the reason and
  // leave in one statement.
  auto fail = [&](const std::string& why) -> std::shared_ptr<SkeletonData> {
    error_ = why;
    Log::Error(Tagged(kTag, "skeleton '" + std::string(name) + "': " + why));
    return nullptr;
  };
  if (!document.is_object()) return fail("the document is not an object");

  // Bones, parents first.
  for (const Json& b : Member(document, "bones")) {
    if (!b.is_object()) return fail("a bone is not an object");
    BoneData bd;
    // Taken before the push, so the index equals the bone's place in the list; slots and
    // constraints are numbered the same way.
    bd.index = static_cast<int>(data->bones.size());
    bd.name = Text(b, "name");
    const std::string parent = Text(b, "parent");
    if (!parent.empty()) {
      // Only bones already read are searched, so a parent's index is always lower than its child's
      // and the hierarchy can't form a loop.
      bd.parent = data->FindBoneIndex(parent);
      if (bd.parent < 0) return fail("bone '" + bd.name + "' names an unknown parent '" + parent + "'");
    } else if (!data->bones.empty()) {
      return fail("bone '" + bd.name + "' has no parent; only the first bone is the root");
    }
    // Lengths and positions go from document pixels to world units: 250 at a scale of 0.01 becomes
    // 2.5. Angles, scale factors and shear have no length in them and stay as written.
    bd.length = Num(b, "length", 0) * scale;
    bd.x = Num(b, "x", 0) * scale;
    bd.y = Num(b, "y", 0) * scale;
    bd.rotation = Num(b, "rotation", 0);
    bd.scaleX = Num(b, "scaleX", 1);
    bd.scaleY = Num(b, "scaleY", 1);
    bd.shearX = Num(b, "shearX", 0);
    bd.shearY = Num(b, "shearY", 0);
    data->bones.push_back(std::move(bd));
  }

  for (const Json& s : Member(document, "slots")) {
    if (!s.is_object()) return fail("a slot is not an object");
    SlotData sd;
    sd.index = static_cast<int>(data->slots.size());
    sd.name = Text(s, "name");
    const std::string bone = Text(s, "bone");
    sd.bone = data->FindBoneIndex(bone);
    if (sd.bone < 0) return fail("slot '" + sd.name + "' names an unknown bone '" + bone + "'");
    sd.color = HexColor(s, "color");
    sd.attachmentName = Text(s, "attachment");
    const std::string blend = Text(s, "blend", "normal");
    // An unknown blend name counts as normal and is not an error.
    sd.blendMode = blend == "additive"   ? SkeletonBlendMode::Additive
                   : blend == "multiply" ? SkeletonBlendMode::Multiply
                   : blend == "screen"   ? SkeletonBlendMode::Screen
                                         : SkeletonBlendMode::Normal;
    data->slots.push_back(std::move(sd));
  }

  for (const Json& c : Member(document, "ik")) {
    if (!c.is_object()) return fail("an IK constraint is not an object");
    IkConstraintData ik;
    ik.index = static_cast<int>(data->ikConstraints.size());
    ik.name = Text(c, "name");
    for (const Json& b : Member(c, "bones")) {
      // An entry that isn't a string is treated like an unknown name.
      const int index = b.is_string() ? data->FindBoneIndex(b.get<std::string>()) : -1;
      if (index < 0) return fail("IK '" + ik.name + "' names an unknown bone");
      ik.bones.push_back(index);
    }
    if (ik.bones.empty() || ik.bones.size() > 2) return fail("IK '" + ik.name + "' needs one or two bones");
    // With two bones the order counts as well: the first must be the direct parent of the second,
    // not a more distant ancestor.
    if (ik.bones.size() == 2 && data->bones[static_cast<size_t>(ik.bones[1])].parent != ik.bones[0])
      return fail("IK '" + ik.name + "': the second bone must be a child of the first");
    ik.target = data->FindBoneIndex(Text(c, "target"));
    if (ik.target < 0) return fail("IK '" + ik.name + "' names an unknown target");
    ik.mix = Num(c, "mix", 1);
    ik.bendDirection = Flag(c, "bendPositive", true) ? 1 : -1;
    data->ikConstraints.push_back(std::move(ik));
  }

  // False (logged) for an unknown bone or none.
  auto readBones = [&](const Json& c, const std::string& what, std::vector<int>& out) {
    for (const Json& b : Member(c, "bones")) {
      const int index = b.is_string() ? data->FindBoneIndex(b.get<std::string>()) : -1;
      if (index < 0) {
        // The null result of fail is dropped here. The false returned next tells the caller to
        // leave Read, with the reason already logged.
        fail(what + " names an unknown bone");
        return false;
      }
      out.push_back(index);
    }
    if (out.empty()) fail(what + " needs a bone");
    return !out.empty();
  };
  for (const Json& c : Member(document, "transform")) {
    if (!c.is_object()) return fail("a transform constraint is not an object");
    TransformConstraintData t;
    t.index = static_cast<int>(data->transformConstraints.size());
    t.name = Text(c, "name");
    if (!readBones(c, "transform constraint '" + t.name + "'", t.bones)) return nullptr;
    t.target = data->FindBoneIndex(Text(c, "target"));
    if (t.target < 0) return fail("transform constraint '" + t.name + "' names an unknown target");
    t.offsetRotation = Num(c, "rotation", 0);
    t.offsetX = Num(c, "x", 0) * scale;
    t.offsetY = Num(c, "y", 0) * scale;
    t.offsetScaleX = Num(c, "scaleX", 0);
    t.offsetScaleY = Num(c, "scaleY", 0);
    t.offsetShearY = Num(c, "shearY", 0);
    t.mixRotate = Num(c, "mixRotate", 1);
    t.mixX = Num(c, "mixX", 1);
    // The y mix follows the x mix unless it is given: a document with only mixX 0.5 gets 0.5 for
    // both. The scale mixes below work the same way.
    t.mixY = Num(c, "mixY", t.mixX);
    t.mixScaleX = Num(c, "mixScaleX", 1);
    t.mixScaleY = Num(c, "mixScaleY", t.mixScaleX);
    t.mixShearY = Num(c, "mixShearY", 1);
    data->transformConstraints.push_back(std::move(t));
  }
  for (const Json& c : Member(document, "path")) {
    if (!c.is_object()) return fail("a path constraint is not an object");
    PathConstraintData p;
    p.index = static_cast<int>(data->pathConstraints.size());
    p.name = Text(c, "name");
    if (!readBones(c, "path constraint '" + p.name + "'", p.bones)) return nullptr;
    // The target here is looked up among the slots, unlike the bone targets of the constraints
    // above.
    p.target = data->FindSlotIndex(Text(c, "target"));
    if (p.target < 0) return fail("path constraint '" + p.name + "' names an unknown slot");
    p.mixRotate = Num(c, "mixRotate", 1);
    p.mixX = Num(c, "mixX", 1);
    p.mixY = Num(c, "mixY", p.mixX);
    data->pathConstraints.push_back(std::move(p));
  }

  // Skins, then the linked meshes that name their parents in any skin.
  auto findRegion = [&](const std::string& path) -> std::shared_ptr<AtlasRegion> {
    // Atlases are searched in their list order, so the first one holding the name supplies the
    // region.
    for (const auto& atlas : atlases)
      for (const auto& r : atlas->regions)
        if (r->name == path) return r;
    return nullptr;
  };
  struct PendingLink {
    // Shares the mesh object with the skin it was put in, so filling it in later also completes
    // the skin's attachment.
    std::shared_ptr<MeshAttachment> mesh;
    std::string skin, parent;
    int slot;
  };
  std::vector<PendingLink> links;
  for (const Json& sk : Member(document, "skins")) {
    if (!sk.is_object()) return fail("a skin is not an object");
    auto skin = Skin::Create(Text(sk, "name", "default"));
    for (const auto& [slotName, entries] : Member(sk, "attachments").items()) {
      // Skins come after the slots and bones because entries are filed by slot index and weighted
      // vertices are checked against the bone list.
      const int slot = data->FindSlotIndex(slotName);
      if (slot < 0) return fail("skin '" + skin->Name() + "' names an unknown slot '" + slotName + "'");
      if (!entries.is_object()) return fail("the entries of slot '" + slotName + "' are not an object");
      for (const auto& [entryName, a] : entries.items()) {
        if (!a.is_object()) return fail("attachment '" + entryName + "' is not an object");
        const std::string type = Text(a, "type", "region");
        // The region name is the first of these that is present: "path", then "name", then the
        // entry's own key. An entry "head" with only the name "head2" looks for "head2".
        const std::string path = Text(a, "path", Text(a, "name", entryName));
        std::shared_ptr<AtlasRegion> region = findRegion(path);
        // A missing region is logged, but the attachment is kept and the read goes on. With no
        // atlases at all nothing is logged, so a skeleton can be read without pictures.
        if (!region && !atlases.empty() && type != "linkedmesh")
          Log::Error(Tagged(kTag, "skeleton '" + std::string(name) + "': no atlas region '" + path +
                                      "'; attachment '" + entryName + "' draws nothing"));
        if (type == "region") {
          auto r = std::make_shared<RegionAttachment>(entryName);
          r->path = path;
          r->x = Num(a, "x", 0) * scale;
          r->y = Num(a, "y", 0) * scale;
          r->rotation = Num(a, "rotation", 0);
          r->scaleX = Num(a, "scaleX", 1);
          r->scaleY = Num(a, "scaleY", 1);
          // The fallback is in document pixels too, so it is scaled like a given size.
          r->width = Num(a, "width", 32) * scale;
          r->height = Num(a, "height", 32) * scale;
          r->color = HexColor(a, "color");
          r->region = region;
          r->UpdateOffset();
          skin->SetAttachment(slot, entryName, r);
        } else if (type == "mesh" || type == "linkedmesh") {
          auto m = std::make_shared<MeshAttachment>(entryName);
          m->path = path;
          m->color = HexColor(a, "color");
          m->region = region;
          // Left unscaled, unlike a region's size. For a linked mesh 0 means not given, and the
          // parent's size is taken once the link is resolved.
          m->width = Num(a, "width", 0);
          m->height = Num(a, "height", 0);
          if (type == "linkedmesh") {
            m->inheritDeform = Flag(a, "deform", true);
            // The parent may be in a skin not read yet, so the link is only noted here and
            // resolved after all the skins.
            links.push_back({m, Text(a, "skin", "default"), Text(a, "parent"), slot});
            skin->SetAttachment(slot, entryName, m);
            // A linked mesh has no geometry of its own to read, so the vertex and triangle checks
            // below don't apply to it.
            continue;
          }
          m->regionUVs = Floats(a, "uvs");
          m->triangles = Ints(a, "triangles");
          m->hullLength = static_cast<int>(Num(a, "hull", 0));
          const std::vector<float> raw = Floats(a, "vertices");
          // The uvs decide the number of vertices, two floats for each, and the vertex and
          // triangle lists are checked against it.
          const size_t vertexCount = m->regionUVs.size() / 2;
          if (m->regionUVs.size() % 2 != 0 || vertexCount == 0)
            return fail("mesh '" + entryName + "' has no vertices");
          m->worldVerticesLength = static_cast<int>(vertexCount * 2);
          // Equal lengths mean plain x, y pairs. Weighted data can't be mistaken for them, since
          // each vertex takes at least five numbers there against two uvs.
          if (raw.size() == m->regionUVs.size()) {
            m->vertices = raw;
            for (float& v : m->vertices) v *= scale;
          } else {
            // Weighted: per vertex a count, then (bone, x, y, weight) per bone.
            size_t at = 0;
            for (size_t v = 0; v < vertexCount; ++v) {
              if (at >= raw.size()) return fail("mesh '" + entryName + "': weighted vertices end early");
              // With scale 0.01, the run 2, 0, 10, 0, 0.5, 1, -4, 0, 0.5 is one vertex on bones 0
              // and 1. It adds 2, 0, 1 to bones and 0.1, 0, 0.5, -0.04, 0, 0.5 to vertices.
              const int n = static_cast<int>(raw[at++]);
              // Checks that all of the vertex's entries are there before the loop reads them. The
              // test for n <= 0 comes first, so the cast to size_t never sees a negative count.
              if (n <= 0 || at + static_cast<size_t>(n) * 4 > raw.size())
                return fail("mesh '" + entryName + "': a weighted vertex is cut short");
              m->bones.push_back(n);
              for (int k = 0; k < n; ++k, at += 4) {
                const int bone = static_cast<int>(raw[at]);
                if (bone < 0 || bone >= static_cast<int>(data->bones.size()))
                  return fail("mesh '" + entryName + "' weights an unknown bone");
                m->bones.push_back(bone);
                m->vertices.push_back(raw[at + 1] * scale);
                m->vertices.push_back(raw[at + 2] * scale);
                // The weight is a share and not a length, so it isn't scaled.
                m->vertices.push_back(raw[at + 3]);
              }
            }
            // Numbers left over mean that the list describes more vertices than there are uvs.
            if (at != raw.size()) return fail("mesh '" + entryName + "': vertices and uvs disagree");
          }
          // Every index must name an existing vertex, and indices must come in threes, so later
          // users of the mesh can index without checking.
          if (m->triangles.size() % 3 != 0 ||
              std::any_of(m->triangles.begin(), m->triangles.end(),
                          [&](int i) { return i < 0 || i >= static_cast<int>(vertexCount); }))
            return fail("mesh '" + entryName + "' has triangles naming no vertex");
          // Called once the region and the region uvs are both set.
          m->UpdateUVs();
          skin->SetAttachment(slot, entryName, m);
        } else {
          return fail("attachment '" + entryName + "' has an unknown type '" + type + "'");
        }
      }
    }
    if (skin->Name() == "default") data->defaultSkin = skin;
    data->skins.push_back(skin);
  }
  for (PendingLink& link : links) {
    // Every skin is in the list by now, so a link may name one that comes later in the document.
    Skin* skin = data->FindSkin(link.skin);
    Attachment* parent = skin ? skin->GetAttachment(link.slot, link.parent) : nullptr;
    // The type is tested before the static_cast below, which does no check of its own.
    if (!parent || parent->type() != AttachmentType::Mesh)
      return fail("linked mesh '" + link.mesh->Name() + "' names no parent mesh '" + link.parent + "'");
    auto* p = static_cast<MeshAttachment*>(parent);
    // If the parent already has a parentMesh, that mesh is taken instead of the parent itself.
    // Either way the link shares ownership, so the geometry lives as long as the linked mesh does.
    link.mesh->parentMesh = std::static_pointer_cast<const MeshAttachment>(
        p->parentMesh ? p->parentMesh : std::static_pointer_cast<const MeshAttachment>(p->shared_from_this()));
    if (link.mesh->width == 0) link.mesh->width = p->width;
    if (link.mesh->height == 0) link.mesh->height = p->height;
    link.mesh->UpdateUVs();
  }

  // Events must be complete before the animations are read, because event keys keep pointers into
  // this list and growing it would move the entries.
  if (const Json& events = Member(document, "events"); events.is_object()) {
    for (const auto& [eventName, e] : events.items()) {
      EventData ed;
      ed.name = eventName;
      // An event whose value isn't an object is still defined, with zeros and an empty string.
      if (e.is_object()) {
        ed.intValue = static_cast<int>(Num(e, "int", 0));
        ed.floatValue = Num(e, "float", 0);
        ed.stringValue = Text(e, "string");
      }
      data->events.push_back(std::move(ed));
    }
  }

  if (const Json& animations = Member(document, "animations"); animations.is_object()) {
    for (const auto& [animationName, an] : animations.items()) {
      auto animation = std::make_shared<Animation>();
      animation->name = animationName;
      // Puts the animation's name before the reason and passes it on to fail, so it ends the read
      // in the same way.
      auto fault = [&](const std::string& why) { return fail("animation '" + animationName + "': " + why); };

      for (const auto& [boneName, props] : Member(an, "bones").items()) {
        const int bone = data->FindBoneIndex(boneName);
        if (bone < 0) return fault("unknown bone '" + boneName + "'");
        for (const auto& [prop, keys] : props.items()) {
          // Each property of a bone gets its own timeline, so rotation and translation may have
          // keys at different times.
          auto t = std::make_unique<BoneTimeline>();
          t->bone = bone;
          const bool rotate = prop == "rotate";
          if (rotate) t->property = BoneTimeline::Property::Rotate;
          else if (prop == "translate") t->property = BoneTimeline::Property::Translate;
          else if (prop == "scale") t->property = BoneTimeline::Property::Scale;
          else if (prop == "shear") t->property = BoneTimeline::Property::Shear;
          else return fault("unknown bone timeline '" + prop + "'");
          const bool lengths = t->property == BoneTimeline::Property::Translate;
          // An axis left out keeps the neutral value: a scale key with only x 2 becomes (2, 1), a
          // translate key with only x 2 has y 0.
          const float fallback = t->property == BoneTimeline::Property::Scale ? 1.0f : 0.0f;
          for (const Json& k : keys) {
            CurveKeys<2>::Key key;
            key.time = Num(k, "time", 0);
            key.curve = Curve(k);
            if (rotate) {
              // Rotation uses the first of the two values; the second is filled with 0 so that all
              // bone properties can share one key type.
              key.values = {Num(k, "angle", 0), 0};
            } else {
              // Only translation is a length, so scale and shear keys are not converted to world
              // units.
              const float s = lengths ? scale : 1.0f;
              key.values = {Num(k, "x", fallback) * s, Num(k, "y", fallback) * s};
            }
            t->keys.keys.push_back(key);
          }
          animation->timelines.push_back(std::move(t));
        }
      }

      for (const auto& [slotName, props] : Member(an, "slots").items()) {
        const int slot = data->FindSlotIndex(slotName);
        if (slot < 0) return fault("unknown slot '" + slotName + "'");
        for (const auto& [prop, keys] : props.items()) {
          if (prop == "attachment") {
            auto t = std::make_unique<AttachmentTimeline>();
            t->slot = slot;
            for (const Json& k : keys) {
              AttachmentTimeline::Key key;
              key.time = Num(k, "time", 0);
              // A name that is null or missing leaves the key's name at its default and is not an
              // error.
              if (auto it = k.find("name"); it != k.end() && it->is_string()) key.name = it->get<std::string>();
              t->keys.push_back(std::move(key));
            }
            animation->timelines.push_back(std::move(t));
          } else if (prop == "color") {
            auto t = std::make_unique<SlotColorTimeline>();
            t->slot = slot;
            for (const Json& k : keys) {
              CurveKeys<4>::Key key;
              key.time = Num(k, "time", 0);
              key.curve = Curve(k);
              const Color c = HexColor(k, "color");
              key.values = {c.r, c.g, c.b, c.a};
              t->keys.keys.push_back(key);
            }
            animation->timelines.push_back(std::move(t));
          } else {
            return fault("unknown slot timeline '" + prop + "'");
          }
        }
      }

      for (const auto& [ikName, keys] : Member(an, "ik").items()) {
        const IkConstraintData* ik = data->FindIkConstraint(ikName);
        if (!ik) return fault("unknown IK '" + ikName + "'");
        auto t = std::make_unique<IkConstraintTimeline>();
        t->constraint = ik->index;
        for (const Json& k : keys) {
          CurveKeys<2>::Key key;
          key.time = Num(k, "time", 0);
          key.curve = Curve(k);
          // The bend direction is stored as 1 or -1 in the second curve value, matching the sign
          // convention of IkConstraintData.
          key.values = {Num(k, "mix", 1), Flag(k, "bendPositive", true) ? 1.0f : -1.0f};
          t->keys.keys.push_back(key);
        }
        animation->timelines.push_back(std::move(t));
      }

      for (const auto& [skinName, slots] : Member(an, "deform").items()) {
        // Deform keys need the meshes' final geometry, which linked meshes have only after their
        // links are resolved.
        Skin* skin = data->FindSkin(skinName);
        if (!skin) return fault("deform names an unknown skin '" + skinName + "'");
        for (const auto& [slotName, meshes] : slots.items()) {
          const int slot = data->FindSlotIndex(slotName);
          if (slot < 0) return fault("deform names an unknown slot '" + slotName + "'");
          for (const auto& [meshName, keys] : meshes.items()) {
            Attachment* a = skin->GetAttachment(slot, meshName);
            if (!a || a->type() != AttachmentType::Mesh) return fault("deform names no mesh '" + meshName + "'");
            auto* mesh = static_cast<MeshAttachment*>(a);
            const MeshAttachment& g = mesh->geometry();
            // Offsets are x, y pairs. Plain vertices hold just those, but weighted ones hold x, y
            // and weight per bone, so two of every three floats count: 12 floats take 8 offsets.
            const size_t count = g.bones.empty() ? g.vertices.size() : g.vertices.size() / 3 * 2;
            auto t = std::make_unique<DeformTimeline>();
            t->slot = slot;
            t->skin = skinName;
            t->attachmentName = meshName;
            // A plain pointer: the skin in this same skeleton data owns the mesh and has to keep
            // it.
            t->attachment = mesh;
            for (const Json& k : keys) {
              DeformTimeline::Key key;
              key.time = Num(k, "time", 0);
              key.curve = Curve(k);
              // A key may list only the part that moves. With "offset" 4 and three values, places
              // 4 to 6 are set and the others stay 0, so each key ends up with full length.
              key.offsets.assign(count, 0.0f);
              // Counts floats, not vertices, and a negative value starts at 0.
              const size_t start = static_cast<size_t>(std::max(0.0f, Num(k, "offset", 0)));
              const std::vector<float> values = Floats(k, "vertices", scale);
              // Checked before the copy, which would otherwise write past the end of the offsets.
              if (start + values.size() > count) return fault("deform keys more vertices than '" + meshName + "' has");
              std::copy(values.begin(), values.end(), key.offsets.begin() + static_cast<std::ptrdiff_t>(start));
              t->keys.push_back(std::move(key));
            }
            animation->timelines.push_back(std::move(t));
          }
        }
      }

      if (const Json& drawOrder = Member(an, "drawOrder"); drawOrder.is_array()) {
        auto t = std::make_unique<DrawOrderTimeline>();
        const int slotCount = static_cast<int>(data->slots.size());
        for (const Json& k : drawOrder) {
          DrawOrderTimeline::Key key;
          key.time = Num(k, "time", 0);
          const Json& offsets = Member(k, "offsets");
          if (offsets.is_array() && !offsets.empty()) {
            // Turns a short list of moved slots into the full order, with -1 marking a free place.
            // With slots 0 to 3 and only slot 1 moved by 2, slot 1 goes to place 3, the unchanged
            // slots are 0, 2, 3, and the result is 0, 2, 3, 1.
            std::vector<int> order(static_cast<size_t>(slotCount), -1);
            std::vector<int> unchanged;
            int original = 0;
            for (const Json& o : offsets) {
              const int slot = data->FindSlotIndex(Text(o, "slot"));
              const int offset = static_cast<int>(Num(o, "offset", 0));
              // Moved slots must be listed by rising index, because original only moves forward.
              // The test also catches a slot listed twice and an unknown slot, whose index is -1.
              if (slot < original) return fault("draw order offsets out of slot order");
              while (original != slot) unchanged.push_back(original++);
              const int at = original + offset;
              // The new place must be inside the list and not yet taken by another moved slot.
              if (at < 0 || at >= slotCount || order[static_cast<size_t>(at)] != -1)
                return fault("a draw order offset moves a slot out of place");
              order[static_cast<size_t>(at)] = original++;
            }
            while (original < slotCount) unchanged.push_back(original++);
            // The unchanged slots fill the free places from the back, taking the last one first,
            // so they keep their order among themselves. There are exactly as many of them as free
            // places.
            for (int i = slotCount - 1; i >= 0; --i) {
              if (order[static_cast<size_t>(i)] != -1) continue;
              order[static_cast<size_t>(i)] = unchanged.back();
              unchanged.pop_back();
            }
            // A key without offsets skips all this and leaves its drawOrder unset.
            key.drawOrder = std::move(order);
          }
          t->keys.push_back(std::move(key));
        }
        animation->timelines.push_back(std::move(t));
      }

      if (const Json& events = Member(an, "events"); events.is_array()) {
        auto t = std::make_unique<EventTimeline>();
        for (const Json& k : events) {
          const EventData* ed = data->FindEvent(Text(k, "name"));
          if (!ed) return fault("unknown event '" + Text(k, "name") + "'");
          SkeletonEvent e;
          // Points into the events list of this skeleton data, which gains no more entries from
          // here on.
          e.data = ed;
          e.time = Num(k, "time", 0);
          // What the key doesn't give comes from the event's own definition: an event with int 3
          // fires with 3 unless the key says otherwise.
          e.intValue = static_cast<int>(Num(k, "int", static_cast<float>(ed->intValue)));
          e.floatValue = Num(k, "float", ed->floatValue);
          e.stringValue = Text(k, "string", ed->stringValue);
          t->keys.push_back(std::move(e));
        }
        // Puts the keys in time order whatever order the document has. The sort is stable, so
        // events at the same time keep their document order.
        std::stable_sort(t->keys.begin(), t->keys.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        animation->timelines.push_back(std::move(t));
      }

      // The animation lasts as long as its longest timeline: timelines of 0.5 and 1.2 seconds give
      // 1.2.
      for (const auto& t : animation->timelines) animation->duration = std::max(animation->duration, t->Duration());
      data->animations.push_back(std::move(animation));
    }
  }
  return data;
}

}  // namespace engine
