import { RegexTester } from './RegexTester';

export default RegexTester;
