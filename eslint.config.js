// The linter over the client's sources, the service worker, the browser
// tests and the benchmark scripts: ESLint's recommended rules, no import
// cycles among the client's modules, and no warnings anywhere.
import js from '@eslint/js';
import importPlugin from 'eslint-plugin-import';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default [
  {
    ignores: ['client/hardware-app.js', 'build/**', '**/node_modules/**', 'e2e/test-results/**', 'e2e/playwright-report/**'],
  },
  { linterOptions: { reportUnusedDisableDirectives: 'error' } },
  {
    files: ['client/src/**/*.js'],
    ...js.configs.recommended,
    // BODY_LIMIT_BYTES: written in by the build (scripts/build-client.mjs).
    languageOptions: { ecmaVersion: 2024, sourceType: 'module', globals: { ...globals.browser, BODY_LIMIT_BYTES: 'readonly' } },
    plugins: { import: importPlugin },
    rules: {
      ...js.configs.recommended.rules,
      'import/no-cycle': 'error',
      // The layers import downwards only: main, pages, ui, storage, model, core.
      'import/no-restricted-paths': ['error', {
        zones: [
          { target: './client/src/core', from: ['./client/src/model', './client/src/storage', './client/src/ui', './client/src/pages', './client/src/main.js'] },
          { target: './client/src/model', from: ['./client/src/storage', './client/src/ui', './client/src/pages', './client/src/main.js'] },
          { target: './client/src/storage', from: ['./client/src/ui', './client/src/pages', './client/src/main.js'] },
          { target: './client/src/ui', from: ['./client/src/pages', './client/src/main.js'] },
          { target: './client/src/pages', from: './client/src/main.js' },
        ],
      }],
      'import/no-unresolved': 'error',
      'import/named': 'error',
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  {
    files: ['client/src/**/*.test.js', 'scripts/**/*.mjs', 'eslint.config.js'],
    languageOptions: { globals: globals.node },
  },
  {
    files: ['client/sw.js'],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2024, sourceType: 'script', globals: globals.serviceworker },
  },
  {
    files: ['bench/**/*.mjs', 'scripts/**/*.mjs', 'eslint.config.js'],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2024, sourceType: 'module', globals: globals.node },
    rules: { ...js.configs.recommended.rules, 'no-unused-vars': ['error', { caughtErrors: 'none' }] },
  },
  {
    files: ['bench/**/*.js'],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2024, sourceType: 'script', globals: globals.browser },
    rules: { ...js.configs.recommended.rules, 'no-unused-vars': ['error', { caughtErrors: 'none' }] },
  },
  ...tseslint.configs.recommended.map((config) => ({ ...config, files: ['e2e/**/*.ts'] })),
  {
    files: ['e2e/**/*.cjs'],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2024, sourceType: 'commonjs', globals: globals.node },
  },
  {
    files: ['e2e/**/*.ts'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
    rules: {
      // What a test reads out of the page (page.evaluate, the stored
      // document) has no TypeScript type: it is JSON from the page.
      '@typescript-eslint/no-explicit-any': 'off',
      // `const { a, ...rest } = doc` leaves `a` out of `rest` on purpose.
      '@typescript-eslint/no-unused-vars': ['error', { ignoreRestSiblings: true, caughtErrors: 'none' }],
    },
  },
];
