#include "draw/drawing_files.h"

#include "common/file_policy.h"
#include "draw/kinds.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quillet {
namespace {

/* A name as the library's comparisons see it, which ignore letter case. */
std::string folded(const char *name)
{
	std::string lower(name);
	for (char &c : lower) {
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	}
	return lower;
}

bool is_type_name(const char *font)
{
	ExceptionInfo *exception = AcquireExceptionInfo();
	bool known = GetTypeInfo(font, exception) != nullptr;
	DestroyExceptionInfo(exception);
	return known;
}

/*
 * A font as the library takes it when it draws text: "@path" is the file after the "@"; a name
 * starting with "-" or "^" is fetched from an X server or rendered by a PostScript interpreter; a
 * name that is a file is that file; other names are the library's registered fonts (or none).
 */
bool font_allowed(const char *font, Deferred &errors)
{
	if (*font == '\0') {
		return true;
	}
	if (*font == '-' || *font == '^') {
		errors.format("%s(): PHP cannot use the font %s; the library fetches such fonts from an X server or a PostScript "
		              "interpreter", font);
		return false;
	}
	if (*font != '@' && IsPathAccessible(font) == MagickFalse && is_type_name(font)) {
		return true;
	}
	ResolvedName resolved;
	if (!check_library_file_access(*font == '@' ? font + 1 : font, resolved)) {
		errors.format("%s(): PHP cannot read %s; possible php.ini restrictions", resolved.path);
		return false;
	}
	return true;
}

/* The length the library keeps of an image's file name. */
constexpr size_t file_name_room = MaxTextExtent - 1;

/* How much of an inline image's text a cut is followed into. */
constexpr size_t inline_head = 8192;

/* How many tokens after a "push" a definition's header may take before its body starts. */
constexpr int header_tokens = 16;

/*
 * The commands are read by the library's own tokenizer, but not from one reading order: comments
 * end at a line end only in the main pass, definitions are cut out at a "pop" by passes of their
 * own and read again from their start, classes are spliced in. So every place where a keyword
 * token can start is taken as a command: each "image" and "font" keyword is followed as the
 * library follows it, and each name it takes is checked as it stands and as a definition cut at a
 * following "pop" would leave it.
 */
class DrawingScan {
public:
	DrawingScan(std::string text, Deferred &errors) : text_(std::move(text)), errors_(errors), token_(text_.size() + MaxTextExtent)
	{
		for (size_t at = 0; at + 3 <= text_.size(); at++) {
			if ((static_cast<unsigned char>(text_[at]) | 0x20) == 'p' && LocaleNCompare(text_.c_str() + at, "pop", 3) == 0) {
				pops_.push_back(at);
			}
		}
	}

	bool allowed()
	{
		/* a drawing that starts with "@" reads its commands from that file */
		refuse_command_file(0);
		each_keyword("push", [this](size_t at) { definition(at); });
		each_keyword("class", [this](size_t at) { class_use(at); });
		each_keyword("image", [this](size_t at) { image_primitive(at); });
		each_keyword("font", [this](size_t at) {
			name_token(at, [this](const char *font) {
				return LocaleCompare(font, "none") == 0 || font_allowed(font, errors_);
			});
		});
		return !refused_;
	}

private:
	const char *at(size_t offset) const { return text_.c_str() + offset; }
	size_t size() const { return text_.size(); }
	const char *token() const { return token_.data(); }

	/* Reads the token at offset into token(); returns the offset after it and the space that follows. */
	size_t read(size_t offset, size_t extent = 0)
	{
		const char *end = at(offset);
		GetNextToken(at(offset), &end, extent == 0 ? token_.size() : extent, token_.data());
		return static_cast<size_t>(end - text_.c_str());
	}

	bool token_is(const char *word) const { return LocaleCompare(token(), word) == 0; }

	/*
	 * Calls f with the offset after each token that reads as the keyword: the word itself, quoted,
	 * or as the url(#...) form the tokenizer also reduces to it.
	 */
	template <class F>
	void each_keyword(const char *word, F f)
	{
		size_t length = std::strlen(word);
		for (size_t k = 0; !refused_ && k + length <= size(); k++) {
			/* the words are lower case letters: a first letter that differs in any case ends the test */
			if ((static_cast<unsigned char>(*at(k)) | 0x20) != word[0] || LocaleNCompare(at(k), word, length) != 0) {
				continue;
			}
			char after = *at(k + length);
			char before = k > 0 ? *at(k - 1) : '\0';
			if (after == '\0' || std::isspace(static_cast<unsigned char>(after)) || std::strchr("=,:;<", after) != nullptr) {
				keyword_at(k, word, f);
			}
			/* quoted: the quote closes right after the word (a backquote closes with a quote) */
			char close = before == '{' ? '}' : (before == '"' ? '"' : '\'');
			if (before != '\0' && std::strchr("\"'`{", before) != nullptr && (after == close || after == '\0')) {
				keyword_at(k - 1, word, f);
			}
			if (k >= 5 && LocaleNCompare(at(k - 5), "url(#", 5) == 0) {
				keyword_at(k - 5, word, f);
				if (k >= 6 && std::strchr("\"'`{", *at(k - 6)) != nullptr) {
					keyword_at(k - 6, word, f);
				}
			}
		}
	}

	/* A keyword is read with the library's keyword buffer, which bounds the reading. */
	template <class F>
	void keyword_at(size_t start, const char *word, F f)
	{
		size_t next = read(start, MaxTextExtent);
		if (!refused_ && token_is(word)) {
			f(next);
		}
	}

	bool is_point(size_t offset) const
	{
		char *end = nullptr;
		double value = InterpretLocaleValue(at(offset), &end);
		return !(std::fabs(value) < MagickEpsilon && end == at(offset));
	}

	bool is_number() const
	{
		char *end = nullptr;
		InterpretLocaleValue(token(), &end);
		return end != token();
	}

	/* "image compose x,y w,h name": the library needs a compose operator and two points. */
	void image_primitive(size_t offset)
	{
		offset = read(offset);
		if (ParseCommandOption(MagickComposeOptions, MagickFalse, token()) == -1) {
			return;
		}
		int points = 0;
		for (; offset < size() && points <= 2 && is_point(offset); points++) {
			offset = read(offset);
			if (!is_number()) {
				return;
			}
			offset = read(offset);
			if (token_is(",")) {
				offset = read(offset);
			}
			if (!is_number()) {
				return;
			}
			size_t after = read(offset);
			if (token_is(",")) {
				offset = after;
			}
		}
		if (points == 2) {
			name_token(offset, [this](const char *name) { return image_allowed(name); });
		}
	}

	/* The name token at offset, whole and as each cut at a "pop" within or just after it leaves it. */
	template <class Check>
	void name_token(size_t start, Check check)
	{
		while (start < size() && std::isspace(static_cast<unsigned char>(*at(start)))) {
			start++;
		}
		size_t end = read(start);
		/* an inline image's coder is told by its first bytes, which a cut far into it leaves as they are */
		size_t reach = LocaleNCompare(token(), "data:", 5) == 0 ? inline_head : SIZE_MAX;
		if (!check(token())) {
			refused_ = true;
			return;
		}
		while (end > start && std::isspace(static_cast<unsigned char>(*at(end - 1)))) {
			end--;
		}
		for (size_t pop : pops_) {
			if (pop <= start || pop > end + 2) {
				continue;
			}
			for (size_t cut = pop >= 2 ? pop - 2 : 0; cut <= pop; cut++) {
				if (cut > start && cut < end && cut - start <= reach) {
					std::string shorter(text_, start, cut - start);
					GetNextToken(shorter.c_str(), nullptr, token_.size(), token_.data());
					if (!check(token())) {
						refused_ = true;
						return;
					}
				}
			}
		}
	}

	bool image_allowed(const char *name)
	{
		if (LocaleNCompare(name, "data:", 5) == 0) {
			return inline_image_allowed(name);
		}
		std::string kept(name, std::min(std::strlen(name), file_name_room));
		return kept.empty() || check_nested_read(kept.c_str(), errors_);
	}

	/* data:...,base64: the library decodes the bytes and reads them with whatever coder they suggest. */
	bool inline_image_allowed(const char *uri)
	{
		const char *comma = std::strchr(uri, ',');
		size_t length = 0;
		unsigned char *bytes = comma != nullptr ? Base64Decode(comma + 1, &length) : nullptr;
		bool allowed = bytes == nullptr || length == 0 || check_nested_blob(bytes, length, "the drawing's inline image", errors_);
		if (bytes != nullptr) {
			RelinquishMagickMemory(bytes);
		}
		return allowed;
	}

	/*
	 * push kind ["name"] header...: a body is drawn from its start, where "@" reads the commands
	 * from a file; the names are those of the definitions the library collects.
	 */
	void definition(size_t offset)
	{
		offset = read(offset);
		if (*at(offset) == '"') {
			read(offset);
			names_.insert(folded(token()));
		}
		for (int taken = 0; !refused_ && taken < header_tokens && offset < size(); taken++) {
			refuse_command_file(offset);
			offset = read(offset);
		}
		refuse_command_file(offset);
	}

	void refuse_command_file(size_t offset)
	{
		const char *start = at(offset);
		if (start[0] == '@' && start[1] != '\0' && start[1] != '-') {
			errors_.format("%s(): PHP cannot read %.*s; a drawing may not read its commands from a file",
				static_cast<int>(std::strcspn(start + 1, " \t\r\n")), start + 1);
			refused_ = true;
		}
	}

	/* A class is spliced into the commands where it is used, out of reach of any reading above. */
	void class_use(size_t offset)
	{
		read(offset);
		if (*token() != '\0' && names_.count(folded(token())) > 0) {
			errors_.format("%s(): the drawing uses the class %s; classes are not allowed, as the library splices them "
			               "into the commands", token());
			refused_ = true;
		}
	}

	std::string text_;
	Deferred &errors_;
	std::vector<char> token_;
	std::vector<size_t> pops_;
	std::unordered_set<std::string> names_;
	bool refused_ = false;
};

}

bool drawing_files_allowed(DrawingWand *wand, Deferred &errors)
{
	/* the state the library lends a use: its font, and the commands byte for byte */
	DrawInfo *state = PeekDrawingWand(wand);
	if (state == nullptr) {
		return true;
	}
	bool allowed = state->font == nullptr || font_allowed(state->font, errors);
	allowed = allowed && DrawingScan(state->primitive != nullptr ? state->primitive : "", errors).allowed();
	DestroyDrawInfo(state);
	return allowed;
}

bool drawn_artifacts_allowed(DrawingWand *wand, const Image *target, Deferred &errors)
{
	DrawInfo *state = target != nullptr ? PeekDrawingWand(wand) : nullptr;
	if (state == nullptr) {
		return true;
	}
	/* the tokenizer drops a backslash before a quote or a backslash: names are compared without any */
	auto unescaped = [](const char *text) {
		std::string kept;
		for (; *text != '\0'; text++) {
			if (*text != '\\') {
				kept += *text;
			}
		}
		return kept;
	};
	std::string commands = unescaped(state->primitive != nullptr ? state->primitive : "");
	DestroyDrawInfo(state);
	/*
	 * The library draws "fill name", "stroke name" and "clip-path name" with the text of the
	 * image's artifact of that name, and every setting of the wand the image was made in is such an
	 * artifact. Each one the commands mention is checked as a drawing of its own.
	 */
	std::vector<std::string> names;
	library::each_artifact_name(target, [&](const char *name) {
		std::string compared = unescaped(name);
		if (!compared.empty() && commands.find(compared) != std::string::npos) {
			names.emplace_back(name);
		}
	});
	for (const std::string &name : names) {
		const char *text = GetImageArtifact(target, name.c_str());
		if (text != nullptr && !DrawingScan(text, errors).allowed()) {
			return false;
		}
	}
	return true;
}

bool writes_safely(const char *text, size_t length, const char *breaks)
{
	for (size_t at = 0; at < length; at++) {
		auto c = static_cast<unsigned char>(text[at]);
		if (c < 0x20 || c == 0x7f || std::strchr(breaks, c) != nullptr) {
			return false;
		}
	}
	return true;
}

}
