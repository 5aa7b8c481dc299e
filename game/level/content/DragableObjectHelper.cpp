#include "game/level/content/DragableObjectHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

void DragableObjectHelper::CalculatingLowestPoint() {
    std::vector<engine::Vec3> vertices;
    if (auto* mesh = GetComponent<engine::MeshCollider>()) {
        vertices = mesh->vertices();
    } else if (auto* box = GetComponent<engine::BoxCollider>()) {
        engine::Vec3 c = box->center();
        engine::Vec3 h{box->size().x / 2, box->size().y / 2, box->size().z / 2};
        for (int i = 0; i < 8; ++i)
            vertices.push_back({c.x + (i & 1 ? h.x : -h.x), c.y + (i & 2 ? h.y : -h.y),
                                c.z + (i & 4 ? h.z : -h.z)});
    }
    if (vertices.empty()) {
        lowestCenterPoint = {0, 0, 0};
        return;
    }
    float lowest = transform().TransformPoint(vertices[0]).y;
    for (const auto& v : vertices) lowest = std::min(lowest, transform().TransformPoint(v).y);
    lowestCenterPoint = {0, lowest, 0};
}
