// For CombineTest: coarse cells, _PixelSize of them from bottom to top, whose red and blue slip sideways.
@name Effects/Combine
@property float _Scale 1
@property float _PixelSize 256
@property float _ColorScale 1
@property float _OffSet 0.5
@property float _BDirection
@property float _RDirection

@pass replace
vec4 Shade() {
  vec2 cells = _PixelSize * vec2(u_texelSize.y / u_texelSize.x, 1.0);
  vec2 uv = (floor(((v_uv - 0.5) / _Scale + 0.5) * cells) + 0.5) / cells;
  // The strip around _OffSet tears furthest.
  float slip = abs(uv.y - _OffSet) < 0.08 ? 0.25 : 0.08;
  vec4 color = texture(_MainTex, uv);
  color.r = texture(_MainTex, uv + vec2(_RDirection * slip, 0.0)).r;
  color.b = texture(_MainTex, uv + vec2(_BDirection * slip, 0.0)).b;
  return vec4(color.rgb * _ColorScale, color.a);
}
