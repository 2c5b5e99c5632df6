#include "draw/render.h"
#include "common/errors.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <strings.h>
#include <vector>

namespace quillet {
namespace {

/* The widest stroke half a render may trace, in pixels: wider than any image. */
constexpr double widest_half_stroke = 65536.0;

/* The scale of the transforms in force and the stroke width, for each pushed context. */
struct Context {
	double scale;
	double stroke_width;
};

/* The commands' words and numbers, in order; quoted texts are skipped. */
class Tokens {
public:
	explicit Tokens(const char *text) : at_(text) {}

	/* The next word, or false at the end; a number in its place is skipped. */
	bool word(std::string_view &word)
	{
		while (skip_separators()) {
			if (std::isalpha(static_cast<unsigned char>(*at_)) && !starts_number()) {
				const char *start = at_;
				while (*at_ != '\0' && !std::isspace(static_cast<unsigned char>(*at_)) && *at_ != ',') {
					at_++;
				}
				word = std::string_view(start, static_cast<size_t>(at_ - start));
				return true;
			}
			skip_item();
		}
		return false;
	}

	/* The next number, or NaN when a word or the end comes first. */
	double number()
	{
		if (!skip_separators() || (std::isalpha(static_cast<unsigned char>(*at_)) && !starts_number())) {
			return std::nan("");
		}
		char *end = nullptr;
		double value = std::strtod(at_, &end);
		if (end == at_) {
			skip_item();
			return std::nan("");
		}
		at_ = end;
		return value;
	}

private:
	bool skip_separators()
	{
		while (*at_ != '\0' && (std::isspace(static_cast<unsigned char>(*at_)) || *at_ == ',')) {
			at_++;
		}
		return *at_ != '\0';
	}

	bool starts_number() const { return strncasecmp(at_, "inf", 3) == 0 || strncasecmp(at_, "nan", 3) == 0; }

	void skip_item()
	{
		char quote = *at_;
		if (quote == '\'' || quote == '"' || quote == '{') {
			char close = quote == '{' ? '}' : quote;
			for (at_++; *at_ != '\0' && *at_ != close; at_++) {
			}
			if (*at_ != '\0') {
				at_++;
			}
			return;
		}
		while (*at_ != '\0' && !std::isspace(static_cast<unsigned char>(*at_)) && *at_ != ',') {
			at_++;
		}
	}

	const char *at_;
};

bool is_primitive(std::string_view word)
{
	static constexpr const char *primitives[] = {"point", "line", "rectangle", "roundrectangle", "arc", "ellipse", "circle",
		"polyline", "polygon", "bezier", "path", "text", "image", "color", "matte"};
	for (const char *primitive : primitives) {
		if (word.size() == std::strlen(primitive) && strncasecmp(word.data(), primitive, word.size()) == 0) {
			return true;
		}
	}
	return false;
}

bool is_word(std::string_view word, const char *name)
{
	return word.size() == std::strlen(name) && strncasecmp(word.data(), name, word.size()) == 0;
}

/* The widest half stroke the commands would trace, from the render's own settings on. */
double widest_stroke(const char *commands, double scale, double stroke_width)
{
	std::vector<Context> contexts{{scale, stroke_width}};
	Tokens tokens(commands);
	std::string_view word;
	double widest = 0.0;
	while (tokens.word(word)) {
		Context &now = contexts.back();
		if (is_word(word, "push")) {
			contexts.push_back(now);
		} else if (is_word(word, "pop")) {
			if (contexts.size() > 1) {
				contexts.pop_back();
			}
		} else if (is_word(word, "affine")) {
			double sx = tokens.number(), rx = tokens.number(), ry = tokens.number(), sy = tokens.number();
			now.scale *= std::sqrt(std::fabs(sx * sy - rx * ry));
		} else if (is_word(word, "scale")) {
			double sx = tokens.number(), sy = tokens.number();
			now.scale *= std::sqrt(std::fabs(sx * sy));
		} else if (is_word(word, "stroke-width")) {
			now.stroke_width = tokens.number();
		} else if (is_primitive(word)) {
			double half = now.scale * std::fabs(now.stroke_width) / 2.0;
			/* NaN and infinities compare false: such a stroke counts as the widest */
			if (!(half <= widest)) {
				widest = std::isnan(half) ? INFINITY : half;
			}
		}
	}
	return widest;
}

}

Render assess_render(DrawingWand *wand)
{
	DrawInfo *settings = PeekDrawingWand(wand);
	if (settings == nullptr) {
		return Render::nothing;
	}
	Render render = Render::nothing;
	double widest = 0.0;
	if (settings->primitive != nullptr) {
		widest = widest_stroke(settings->primitive, ExpandAffine(&settings->affine), settings->stroke_width);
		render = widest <= widest_half_stroke ? Render::drawable : Render::too_wide;
	}
	DestroyDrawInfo(settings);
	if (render == Render::too_wide) {
		reportf("%s(): the drawing would trace a stroke %g pixels wide under its transforms, more than the %.0f a render may",
			2.0 * widest, 2.0 * widest_half_stroke);
	}
	return render;
}

}
