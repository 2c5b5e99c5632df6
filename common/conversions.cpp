#include "common/conversions.h"

#include <unistd.h>

namespace quillet {

void describe_enum_refusal(Deferred &errors, const Enumeration &enumeration)
{
	errors.format("%s(): the parameter sent did not correspond to the required %s type", enumeration.name);
}

bool check_enum_argument(long value, const Enumeration &enumeration)
{
	if (accepts(enumeration, value)) {
		return true;
	}
	Deferred errors;
	describe_enum_refusal(errors, enumeration);
	errors.raise();
	return false;
}

/*
 * Temporary PixelWands for colour strings are kept for reuse: making and destroying a PixelWand costs
 * several thousand instructions, more than most calls that take a colour. A reused one is set to the
 * colour of its call as a new one would be (PixelSetColor replaces the whole colour, an empty string
 * puts back a new PixelWand's), so every call sees a fresh colour. When every spare is taken (a
 * colour argument of a call made from a callback of another), one is made and destroyed as before.
 */
bool Colour::take_temporary()
{
	for (int at = 0; at < QUILLET_SPARE_COLOURS; at++) {
		if (QUILLET_G(spare_colour_taken)[at]) {
			continue;
		}
		PixelWand *&spare = QUILLET_G(spare_colours)[at];
		if (spare == nullptr) {
			spare = NewPixelWand();
			if (spare == nullptr) {
				break;
			}
			PixelGetMagickColor(spare, &QUILLET_G(new_colour));
		} else {
			library::PixelSetMagickColor(spare, &QUILLET_G(new_colour));
		}
		QUILLET_G(spare_colour_taken)[at] = true;
		wand = spare;
		this->spare = at;
		return true;
	}
	wand = NewPixelWand();
	temporary = wand != nullptr;
	return temporary;
}

void Colour::release()
{
	if (spare != no_spare) {
		clear_pending_exception(wand);
		QUILLET_G(spare_colour_taken)[spare] = false;
		spare = no_spare;
	} else if (temporary) {
		DestroyPixelWand(wand);
		temporary = false;
	}
	wand = nullptr;
}

/* A request that ended on a fatal error released nothing: nothing runs on its behalf any more. */
void reclaim_spare_colours()
{
	for (bool &taken : QUILLET_G(spare_colour_taken)) {
		taken = false;
	}
}

void destroy_spare_colours(zend_quillet_globals *globals)
{
	for (PixelWand *&spare : globals->spare_colours) {
		if (spare != nullptr) {
			DestroyPixelWand(spare);
			spare = nullptr;
		}
	}
}

bool resolve_color_argument(zval *arg, int position, bool nullable, const ColourTexts &texts, Colour &colour, Deferred &errors)
{
	if (nullable && Z_TYPE_P(arg) == IS_NULL) {
		return true;
	}
	if (Z_TYPE_P(arg) == IS_RESOURCE) {
		void *pointer = nullptr;
		Lookup outcome = look_up_wand_resource(arg, le_PixelWand, &pointer);
		describe_lookup_failure(errors, outcome, arg);
		if (outcome != Lookup::found) {
			outcome = look_up_wand_resource(arg, le_PixelIteratorPixelWand, &pointer);
			describe_lookup_failure(errors, outcome, arg);
		}
		PixelWand *wand = static_cast<PixelWand *>(pointer);
		if (outcome != Lookup::found || !WandKind<PixelWand>::is(wand)) {
			errors.format(texts.wrong_kind, position);
			return false;
		}
		colour.wand = wand;
		colour.resource = arg;
		return true;
	}
	if (!colour.take_temporary()) {
		errors.fixed(texts.cannot_create);
		return false;
	}
	zend_string *spare;
	zend_string *name = zval_get_tmp_string(arg, &spare);
	bool set = ZSTR_LEN(name) == 0 || PixelSetColor(colour.wand, ZSTR_VAL(name)) == MagickTrue;
	zend_tmp_string_release(spare);
	if (!set) {
		QL_COMPOSE_API_EXCEPTION(errors, colour.wand, "%s(): C API could not set PixelWand to desired fill color");
		return false;
	}
	return true;
}

bool library_memory_affordable(size_t count, size_t each)
{
	size_t room;
	if (PG(memory_limit) > 0) {
		size_t used = zend_memory_usage(false);
		size_t limit = static_cast<size_t>(PG(memory_limit));
		room = limit > used ? limit - used : 0;
	} else {
		room = static_cast<size_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
	}
	return count <= room / each;
}

void convert_double_array(HashTable *array, Doubles &doubles)
{
	doubles.allocate(zend_hash_num_elements(array));
	size_t at = 0;
	zval *element;
	ZEND_HASH_FOREACH_VAL(array, element) {
		doubles.items[at++] = zval_get_double(element);
	} ZEND_HASH_FOREACH_END();
}

bool convert_ordinate_array(HashTable *array, Points &points)
{
	points.allocate(zend_hash_num_elements(array) / 2);
	size_t at = 0;
	zval *element;
	ZEND_HASH_FOREACH_VAL(array, element) {
		double ordinate = zval_get_double(element);
		if (at % 2 == 0) {
			points.items[at / 2].x = ordinate;
		} else {
			points.items[at / 2].y = ordinate;
		}
		at++;
	} ZEND_HASH_FOREACH_END();
	return at % 2 == 0;
}

ResultArray::ResultArray(zval *target, Wording wording) : array_(target), wording_(wording)
{
	array_init(array_);
}

void ResultArray::finish() const
{
	if (failed_) {
		report(wording_ == Wording::to_be_returned ? "error adding a value to the array to be returned"
		                                           : "error adding a value to the return array");
	}
}

void return_text_list(zval *return_value, char **list, size_t count, ResultArray::Wording wording, const char *pattern)
{
	ResultArray result(return_value, wording);
	if (list == nullptr) {
		return;
	}
	for (size_t i = 0; i < count && ((pattern != nullptr && !glob_matches(pattern, list[i])) || result.add(list[i])); i++) {
	}
	for (size_t i = 0; i < count; i++) {
		MagickRelinquishMemory(list[i]);
	}
	MagickRelinquishMemory(list);
	result.finish();
}

namespace {

/* Whether the set at pattern (just past its "[") holds c; end is its "]". */
bool set_holds(const char *pattern, const char *end, unsigned char c)
{
	for (const char *at = pattern; at < end;) {
		if (*at == '\\' && at + 1 < end) {
			at++;
		}
		auto low = static_cast<unsigned char>(*at++);
		auto high = low;
		if (at + 1 < end && *at == '-') {
			at++;
			if (*at == '\\' && at + 1 < end) {
				at++;
			}
			high = static_cast<unsigned char>(*at++);
		}
		if (c >= low && c <= high) {
			return true;
		}
	}
	return false;
}

/* The "]" that closes the set opened at pattern, or null. */
const char *set_end(const char *pattern)
{
	for (const char *at = pattern + 1; *at != '\0'; at++) {
		if (*at == '\\' && at[1] != '\0') {
			at++;
		} else if (*at == ']') {
			return at;
		}
	}
	return nullptr;
}

/* Whether the token at pattern (not a star) matches c; next is set past it. */
bool token_matches(const char *pattern, unsigned char c, const char *&next)
{
	if (*pattern == '?') {
		next = pattern + 1;
		return true;
	}
	if (*pattern == '[') {
		if (const char *end = set_end(pattern)) {
			next = end + 1;
			return set_holds(pattern + 1, end, c);
		}
	}
	if (*pattern == '\\' && pattern[1] != '\0') {
		pattern++;
	}
	next = pattern + 1;
	return static_cast<unsigned char>(*pattern) == c;
}

}

/* The last star seen is the only one ever taken back: a match of the rest from a later place. */
bool glob_matches(const char *pattern, const char *name)
{
	const char *star = nullptr;
	const char *resume = nullptr;
	while (*name != '\0') {
		if (*pattern == '*') {
			while (*pattern == '*') {
				pattern++;
			}
			star = pattern;
			resume = name;
			continue;
		}
		const char *next = pattern;
		if (*pattern != '\0' && token_matches(pattern, static_cast<unsigned char>(*name), next)) {
			pattern = next;
			name++;
			continue;
		}
		if (star == nullptr) {
			return false;
		}
		pattern = star;
		name = ++resume;
	}
	while (*pattern == '*') {
		pattern++;
	}
	return *pattern == '\0';
}

}
