/*
 * Lays the flight's track, the bodies' names and their paths over the game's stage. Level
 * positions pass through the camera once, while drawing, so the map fits only as long as the view
 * stays as it is.
 */
#include "pilot/RouteMap.h"

#include "game/model/LevelModel.h"

namespace voidhop {
namespace {

constexpr std::uint32_t FIRING = 0xF97B00, COASTING = 0xFFFFFF, PATH = 0x5FD4FF, NAME = 0xFFF080;

void addLabel(Container& map, const std::string& text, Point at, std::uint32_t color) {
    const auto label = map.add<TextField>(
        TextFormat{.font = "Font1", .size = 14, .color = color, .align = Align::Center}, 0, 0);
    label->setText(text);
    label->setPosition(at);
}

}  // namespace

void drawRouteMap(PlayedGame& game, const Flight& flight) {
    const auto map = game.stage().add<Sprite>();
    const Camera& camera = game.camera();
    const auto line = [&](Point from, Point to, std::uint32_t color) {
        map->graphics.stroke(Path2D::line(camera.toScreen(from), camera.toScreen(to)), 2, {color});
    };

    for (const auto& body : game.get<LevelModel>().bodies()) {
        if (body->kind == BodyKind::JUNK) continue;
        addLabel(*map, body->object_id, camera.toScreen(body->position()) + Point{0, 14}, NAME);
        const auto& waypoints = body->path_waypoints;
        for (size_t i = 1; i < waypoints.size(); ++i) line(waypoints[i - 1], waypoints[i], PATH);
    }
    const auto& track = flight.track;
    for (size_t i = 1; i < track.size(); ++i) {
        // Each stretch takes its colour from the frame at its later end.
        line(track[i - 1].position, track[i].position, track[i].firing ? FIRING : COASTING);
    }
    for (size_t leg = 0; leg < flight.legEnds.size() && !track.empty(); ++leg) {
        // An end of 120 marks `track[119]`. An end of 0, from a leg that was over before the first
        // frame, is raised to 1 and marks the start.
        const Point end = track[std::max<size_t>(flight.legEnds[leg], 1) - 1].position;
        addLabel(*map, std::to_string(leg + 1), camera.toScreen(end), 0x80FF80);
    }
}

}  // namespace voidhop
